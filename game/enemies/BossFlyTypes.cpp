/*
 * Enters the flying boss, the boar and the shared attack components into the type registries under
 * fixed string names. RegisterBossFlyTypes is the one entry point: it fills two enum tables first,
 * then registers the types group by group. Small data structs list their fields in place, while
 * BossFly_AttackThrow and BossFly_AttackControl are passed with a name alone and list theirs in a
 * static Register of their own. The functions keep no state; all they produce goes into the
 * registries.
 */
#include "game/enemies/BossFlyTypes.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/Animator_BossFlyDeadReady.h"
#include "game/enemies/Animator_BossFlyGas.h"
#include "game/enemies/Boss1.h"
#include "game/enemies/Boss1CallMonster.h"
#include "game/enemies/BossAttackThrow.h"
#include "game/enemies/BossDaoDanFly.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_Attack.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/BossFly_AttackThrow.h"
#include "game/enemies/BossGroundAttack.h"
#include "game/enemies/BossSetSkyOrGroundAttack.h"

using namespace eng;

namespace {

// The compiler does not compare these pairs with the enums, so a new or renumbered value must be
// entered here by hand as well. ThrowState's numbers matter twice, because BossFly_AttackThrow
// uses value minus one as the index of the animation name.
void RegisterEnums() {
    EnumTable<ThrowState>::Set({{"ThrowNull", 0},
                                {"ThrowStart1", 1},
                                {"ThrowLeft", 2},
                                {"ThrowRight", 3},
                                {"ThrowIdle", 4},
                                {"ThrowStart2", 5},
                                {"ThrowBack", 6},
                                {"ThrowEnd", 7}});
    EnumTable<FaceType>::Set({{"Nomal", 0},
                              {"Attack", 1},
                              {"Deformation1", 2},
                              {"Deformation2", 3},
                              {"Hurt", 4},
                              {"Idle", 5},
                              {"Provocation", 6},
                              {"DeadReady", 7}});
}

void RegisterFlyingBoss() {
    TypeRegistry::Register<ThrowEnemy>("ThrowEnemy", [](TypeBuilder<ThrowEnemy>& t) {
        t.field("nomalEnemy", &ThrowEnemy::nomalEnemy)
            .field("ThrowNextTime", &ThrowEnemy::ThrowNextTime)
            .field("addMovePaths", &ThrowEnemy::addMovePaths);
    });
    // Each step holds a list of ThrowEnemy, which in turn holds a list of paths, so the element
    // type is registered first.
    TypeRegistry::Register<AttackThrow>("AttackThrow", [](TypeBuilder<AttackThrow>& t) {
        t.field("throwState", &AttackThrow::throwState)
            .field("loopTimes", &AttackThrow::loopTimes)
            .field("ThrowAniTimes", &AttackThrow::ThrowAniTimes)
            .field("ThrowEnemys", &AttackThrow::ThrowEnemys);
    });
    TypeRegistry::Register<BossFly>("BossFly");
    TypeRegistry::Register<BossFly_AttackThrow>("BossFly_AttackThrow");
    TypeRegistry::Register<BossFly_AttackControl>("BossFly_AttackControl");
    TypeRegistry::Register<BossFly_Attack>("BossFly_Attack");
    // Animator state behaviours go through StateMachineBehaviour instead of TypeRegistry.
    // BossAttackThrow is a separate class from the AttackThrow and BossFly_AttackThrow registered
    // above.
    StateMachineBehaviour::Register<BossAttackThrow>("BossAttackThrow");
    StateMachineBehaviour::Register<Animator_BossFlyGas>("Animator_BossFlyGas");
    StateMachineBehaviour::Register<Animator_BossFlyDeadReady>("Animator_BossFlyDeadReady");
}

void RegisterBoar() {
    // The boar's state table is set beside its type, not in RegisterEnums. "sprint" is the one
    // name here with a small first letter.
    EnumTable<Boss1::StateEnum>::Set({{"Idle", 0},
                                      {"Dead", 1},
                                      {"Move", 2},
                                      {"NormalAttack", 3},
                                      {"CallMonster", 4},
                                      {"Skill", 5},
                                      {"Roar", 6},
                                      {"sprint", 7}});
    TypeRegistry::Register<Boss1>("Boss1");
    TypeRegistry::Register<Boss1CallMonster>("Boss1CallMonster");
}

void RegisterAttackComponents() {
    // The nested struct is registered under a dotted name that includes its outer class, ahead of
    // BossGroundAttack, whose GroundAttacks list is made of it.
    TypeRegistry::Register<BossGroundAttack::AttackArea>(
        "BossGroundAttack.AttackArea", [](TypeBuilder<BossGroundAttack::AttackArea>& t) {
            t.field("BulletObj", &BossGroundAttack::AttackArea::BulletObj)
                .field("minAttackAngle", &BossGroundAttack::AttackArea::minAttackAngle)
                .field("maxAttackAngle", &BossGroundAttack::AttackArea::maxAttackAngle)
                .field("nextAttackTm", &BossGroundAttack::AttackArea::nextAttackTm);
        });
    TypeRegistry::Register<BossGroundAttack>("BossGroundAttack");
    TypeRegistry::Register<BossDaoDanFly>("BossDaoDanFly");
    TypeRegistry::Register<BossSetSkyOrGroundAttack>("BossSetSkyOrGroundAttack");
}

} // namespace

void RegisterBossFlyTypes() {
    RegisterEnums();
    RegisterFlyingBoss();
    RegisterBoar();
    RegisterAttackComponents();
}
