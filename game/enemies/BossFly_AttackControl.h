#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace eng {
class Animator;
}
class BossFly;
class BossFly_AttackThrow;

// The flying boss's attack control, on a child of the boss: runs one throw sequence per attack state
// (entry 0 for Attack1, 1 for Attack2), stepped by the boss animator's attack states, and switches itself and
// its sequences off once the boss has left both attack states.
class BossFly_AttackControl : public eng::Behaviour {
public:
    std::vector<eng::Ref<BossFly_AttackThrow>> attackThrows;
    int curAttackEnum = -1;
    eng::Ref<BossFly> bossTarget;

    void Awake() override;
    void Start() override;

    // -1 switches the control off; 0 or 1 switches it on and starts that sequence.
    void SetAttackControl(int attackEnum);
    void UpdateControl(eng::Animator& animator, const eng::AnimatorStateInfo& info);

    static void Register(eng::TypeBuilder<BossFly_AttackControl>& t);

private:
    void FindBoss();
};
