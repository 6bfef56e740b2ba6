#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/AddMovePath.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Animator;
}
class BossFly;
class BossFly_AttackControl;

// The boss animation of each step of a throw sequence.
enum class ThrowState {
    ThrowNull = 0,
    ThrowStart1 = 1,
    ThrowLeft = 2,
    ThrowRight = 3,
    ThrowIdle = 4,
    ThrowStart2 = 5,
    ThrowBack = 6,
    ThrowEnd = 7,
};

// One thrown enemy: its template, the wait after it in a back throw, and the paths it flies.
struct ThrowEnemy {
    eng::PrefabRef nomalEnemy;
    float ThrowNextTime = 0.f;
    std::vector<AddMovePath> addMovePaths;
};

// One step of a throw sequence: the animation, how many plays an idle step lasts, when a hand throw lets go,
// and the enemies thrown.
struct AttackThrow {
    ThrowState throwState = ThrowState::ThrowIdle;
    int loopTimes = 1;
    float ThrowAniTimes = 0.5f;
    std::vector<ThrowEnemy> ThrowEnemys;
};

// One throw sequence of the flying boss, stepped each frame by its attack control while an attack animation
// runs. A hand throw lets all of a step's enemies go together at a point of the step's animation; a back throw
// lets them go one after another, each with its own wait after it.
class BossFly_AttackThrow : public eng::Behaviour {
public:
    static constexpr std::array<const char*, 7> aniName{"Attack1Start", "AttackLeft", "AttackRight", "AttackIdle",
                                                        "Attack2Start", "AttackBack", "AttackEnd"};

    bool BeThrowBack = false;
    eng::Ref<eng::Transform> throwLeft;
    eng::Ref<eng::Transform> throwRight;
    eng::Ref<eng::Transform> throwBack;
    eng::PrefabRef throwHandAni;
    eng::Ref<eng::GameObject> throwBackAni;
    float CreateEnemyYRange = 0.f;
    std::vector<AttackThrow> ThrowCons;

    int curThrowI = 0;
    int curThrowEnemyI = 0;
    ThrowState curThrowState = ThrowState::ThrowNull;
    std::string curThrowName;
    eng::Ref<BossFly_AttackControl> attackControl;
    eng::Ref<BossFly> bossTarget;
    eng::Ref<eng::Animator> myAnimator;
    eng::AnimatorStateInfo animaInfo;
    // Not reset by a new start: a wait left from the last sequence delays the first back throw.
    float throwDelayTime = 0.f;

    void SetStart(BossFly* boss, BossFly_AttackControl* control);
    void UpdateAnima(eng::Animator& animator, const eng::AnimatorStateInfo& info);

    static void Register(eng::TypeBuilder<BossFly_AttackThrow>& t);

private:
    void SetAnimaParam(ThrowState state);
    void UpdateThrow();
    bool CheckThrowEnemy();
    void AddThrowEnemy(const AttackThrow& step);
    bool CheckThrowEnd() const;
    // The step's animation has played to t (normalised) or later.
    bool Played(float t) const;
    // The sequence is over: the closing animation of a back throw, or straight back to flying.
    void Finish();
};
