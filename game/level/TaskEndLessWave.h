#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SpriteNumber;

// The endless wave banner; hides itself when its animation has played.
class TaskEndLessWave : public eng::Behaviour {
public:
    eng::Ref<SpriteNumber> endLessWaveNum;
    eng::Ref<eng::Animator> myAnimator;

    void Update() override;

    void SetShowEndLessWave(int num);
};
