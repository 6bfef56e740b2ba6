#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

enum class BattleJudgeState { 待机 = 0, 踱步 = 1, 挥旗 = 2, 跑走 = 3 };

// The flag judge of the duel: paces while the tanks roll in, waves the flag to start the fight and runs off.
class BattleJudge : public eng::Behaviour {
public:
    // Runs off the way it faces, without turning round.
    bool beAwayRight = false;
    eng::Ref<eng::Transform> myTF;
    eng::Ref<eng::Animator> myAnimator;
    BattleJudgeState judgeState = BattleJudgeState::待机;
    eng::Vector3 initScale = eng::Vector3::one();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetState(BattleJudgeState state);

    static void Register(eng::TypeBuilder<BattleJudge>& t);
};
