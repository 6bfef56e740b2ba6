#pragma once
#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

class SpriteNumber;

// The waves-near-the-end tip: the waves still to come, or the last-wave picture. Hides itself when its animation
// has played.
class TaskTip : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> waveNear;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Image> waveImg;
    eng::Ref<SpriteNumber> waveNums;
    // [0] waves still to come, [1] the last wave.
    std::vector<eng::AssetRef<eng::Sprite>> waveType;

    void Update() override;

    void showTaskTip(int wavenums, int maxwave);
};
