#pragma once
#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

class SpriteNumber;

// The endless tip that counts down the waves to the next reward vehicle (plane 1, then tank 4).
class TipRewardRole : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> tipRewardRoleAni;
    eng::Ref<SpriteNumber> waveNum;
    eng::Ref<eng::Image> roleIMG;
    // [0] the reward plane, [1] the reward tank.
    std::vector<eng::AssetRef<eng::Sprite>> rewardRoleIMG;
    bool beShowAni = false;

    void Update() override;

    void SetShowTipRewardRole();
};
