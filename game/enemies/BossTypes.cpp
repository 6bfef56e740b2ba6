/*
 * Registers the boss HP gauge, Boss0, the ground bosses and their attack data under the strings by
 * which the registry knows them. RegisterBossTypes runs the groups in order, with GroundBoss ahead
 * of Boss0_0 and Boss0_1, which name it as their base. Unlike types that carry a Register function
 * of their own, these have their field lists written out here in lambdas. The compiler checks the
 * member pointers but not the strings beside them, so renaming a member in C++ leaves its
 * registered name as it was.
 */
#include "game/enemies/BossTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/AttackObjectLife.h"
#include "game/enemies/Boss0.h"
#include "game/enemies/Boss0_0.h"
#include "game/enemies/Boss0_0Attack.h"
#include "game/enemies/Boss0_0Event.h"
#include "game/enemies/Boss0_1.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/GroundBoss.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

namespace {

// Only the references, sprite lists and boss kind are listed. Values that showBossHp works out,
// such as rat, percent and shownBars, are left out because each accepted call computes them again.
void RegisterGauge() {
    TypeRegistry::Register<BossHp>("BossHp", [](TypeBuilder<BossHp>& t) {
        t.field("bossName", &BossHp::bossName)
            .field("hpB", &BossHp::hpB)
            .field("hpTop", &BossHp::hpTop)
            .field("hpBottom", &BossHp::hpBottom)
            .field("hpNum", &BossHp::hpNum)
            .field("hpLanNums", &BossHp::hpLanNums)
            .field("hpImgs", &BossHp::hpImgs)
            .field("nameImg", &BossHp::nameImg)
            .field("bossEnum", &BossHp::bossEnum);
    });
}

void RegisterBoss0() {
    // Numbers are tied to names by hand, so any change to the enum's order has to be repeated in
    // this table.
    EnumTable<Boss0::StateEnum>::Set({{"Idle", 0}, {"Dead", 1}, {"Attack", 2}, {"Skill", 3}, {"Hurt", 4}, {"Stun", 5}});
    TypeRegistry::Register<Boss0>("Boss0", [](TypeBuilder<Boss0>& t) {
        t.base<Enemy>().field("targetTF", &Boss0::targetTF).field("curAttackI", &Boss0::curAttackI);
    });
}

// GroundBoss takes Enemy as its base and is itself the base of Boss0_0 and Boss0_1, so a field
// added here belongs to the shared part of both and need not be listed again in either.
void RegisterGroundBoss() {
    TypeRegistry::Register<GroundBoss>("GroundBoss", [](TypeBuilder<GroundBoss>& t) {
        using G = GroundBoss;
        t.base<Enemy>()
            .field("bossType", &G::bossType)
            .field("HurtNumY", &G::HurtNumY)
            .field("HurtNumZ", &G::HurtNumZ)
            .field("ThisAnimator", &G::ThisAnimator)
            .field("BossCamera", &G::BossCamera)
            .field("bossEndPosOfView", &G::bossEndPosOfView);
    });
}

void RegisterLogger() {
    // Each boss has its own state numbering: Idle is 0 here but 1 in Boss0_1, so a state number
    // means nothing without its boss class.
    EnumTable<Boss0_0::StateEnum>::Set(
        {{"Idle", 0}, {"Move", 1}, {"LeftAttack", 2}, {"RightAttack", 3}, {"ShowRobotPre", 4}, {"ShowStart", 5}});
    using A = Boss0_0::attNumAndTime;
    // Boss0_1 has a nested struct with the same short name and the same four fields. The class
    // prefix in the string keeps the two registrations apart, and a field added to one is not
    // added to the other.
    TypeRegistry::Register<A>("Boss0_0.attNumAndTime", [](TypeBuilder<A>& t) {
        t.field("isContinueAttack", &A::isContinueAttack)
            .field("attackNum", &A::attackNum)
            .field("attackContinueTm", &A::attackContinueTm)
            .field("attackIntervalTime", &A::attackIntervalTime);
    });
    using T = Boss0_0::attackType;
    TypeRegistry::Register<T>("Boss0_0.attackType", [](TypeBuilder<T>& t) {
        t.field("attackNumAndTm", &T::attackNumAndTm).field("attackTypeIntervalTm", &T::attackTypeIntervalTm);
    });
    // Odd spellings such as "TumbrySpeak" match the C++ members. They are part of the registered
    // name, so correcting one changes the string that a lookup has to use.
    TypeRegistry::Register<Boss0_0>("Boss0_0", [](TypeBuilder<Boss0_0>& t) {
        using B = Boss0_0;
        t.base<GroundBoss>()
            .field("BossLoopAttack", &B::BossLoopAttack)
            .field("BigBoss", &B::BigBoss)
            .field("Attacks", &B::Attacks)
            .field("RightAttackLight", &B::RightAttackLight)
            .field("RightAttackAnima", &B::RightAttackAnima)
            .field("BodyTF", &B::BodyTF)
            .field("LoopAttackIntervalTm", &B::LoopAttackIntervalTm)
            .field("TumbrySpeak", &B::TumbrySpeak)
            .field("VostrelCome", &B::VostrelCome)
            .field("VostrelAngry", &B::VostrelAngry)
            .field("RightAttackAudio", &B::RightAttackAudio)
            .field("VostrelAnimator", &B::VostrelAnimator)
            .field("WalkAudioClip", &B::WalkAudioClip)
            .field("shakeCamera", &B::shakeCamera)
            .field("showBigBossTm", &B::showBigBossTm)
            .field("IsHaveBigBoss", &B::IsHaveBigBoss)
            .method("playMoveAudio", &B::playMoveAudio);
    });
    TypeRegistry::Register<Boss0_0Attack>("Boss0_0Attack", [](TypeBuilder<Boss0_0Attack>& t) {
        using Z = Boss0_0Attack;
        t.field("AttackDistance", &Z::AttackDistance)
            .field("KnifeLightTFs", &Z::KnifeLightTFs)
            .field("attackEnemyEffectObjs", &Z::attackEnemyEffectObjs)
            .field("attackSpeakACs", &Z::attackSpeakACs)
            .field("Damage", &Z::Damage)
            .field("DamageAddWithLevel", &Z::DamageAddWithLevel)
            .field("hurtType", &Z::hurtType)
            .field("DebuffTm", &Z::DebuffTm)
            .field("IsShackScreen", &Z::IsShackScreen);
    });
    // playMoveAudio is registered as a method on this type as well as on Boss0_0. The two entries
    // are independent, so renaming one leaves the other in place.
    TypeRegistry::Register<Boss0_0Event>("Boss0_0Event", [](TypeBuilder<Boss0_0Event>& t) {
        t.field("target", &Boss0_0Event::target).method("playMoveAudio", &Boss0_0Event::playMoveAudio);
    });
}

// Boss0_1's attack structs are registered before the boss itself, in the same order as for
// Boss0_0.
void RegisterRobotTank() {
    TypeRegistry::Register<AttackObjectLife>(
        "AttackObjectLife", [](TypeBuilder<AttackObjectLife>& t) { t.field("lifeTime", &AttackObjectLife::lifeTime); });
    EnumTable<Boss0_1::StateEnum>::Set({{"ShowRobot", 0}, {"Idle", 1}, {"Attack", 2}});
    using A = Boss0_1::attNumAndTime;
    TypeRegistry::Register<A>("Boss0_1.attNumAndTime", [](TypeBuilder<A>& t) {
        t.field("isContinueAttack", &A::isContinueAttack)
            .field("attackNum", &A::attackNum)
            .field("attackContinueTm", &A::attackContinueTm)
            .field("attackIntervalTime", &A::attackIntervalTime);
    });
    using T = Boss0_1::attackType;
    // Differs from Boss0_0.attackType by the extra LightSign field, so the two lists cannot simply
    // be shared.
    TypeRegistry::Register<T>("Boss0_1.attackType", [](TypeBuilder<T>& t) {
        t.field("attackNumAndTm", &T::attackNumAndTm)
            .field("attackTypeIntervalTm", &T::attackTypeIntervalTm)
            .field("LightSign", &T::LightSign);
    });
    // BossLoopAttack, LoopAttackIntervalTm and VostrelAnimator are also registered for Boss0_0,
    // but each class lists its own member; they do not come from GroundBoss. A change to one of
    // them in one boss therefore has to be made separately in the other.
    TypeRegistry::Register<Boss0_1>("Boss0_1", [](TypeBuilder<Boss0_1>& t) {
        using B = Boss0_1;
        t.base<GroundBoss>()
            .field("BossLoopAttack", &B::BossLoopAttack)
            .field("BossAttackTFs", &B::BossAttackTFs)
            .field("MyBodyTF", &B::MyBodyTF)
            .field("BigDaoDanTF", &B::BigDaoDanTF)
            .field("LoopAttackIntervalTm", &B::LoopAttackIntervalTm)
            .field("LoopAttackPreTm", &B::LoopAttackPreTm)
            .field("CameraSetDeepth", &B::CameraSetDeepth)
            .field("CameraSetHeigh", &B::CameraSetHeigh)
            .field("BornAudio", &B::BornAudio)
            .field("BigDaoDanTip", &B::BigDaoDanTip)
            .field("ShowRobotReday", &B::ShowRobotReday)
            .field("VostrelFaile", &B::VostrelFaile)
            .field("VostrelAnimator", &B::VostrelAnimator)
            .field("tryRoleHpPercent", &B::tryRoleHpPercent)
            .field("teachSkillHpPercent", &B::teachSkillHpPercent);
    });
}

} // namespace

// A new boss type needs a call here too: the helpers have internal linkage, so this function is
// their only way in from other sources.
void RegisterBossTypes() {
    RegisterGauge();
    RegisterBoss0();
    RegisterGroundBoss();
    RegisterLogger();
    RegisterRobotTank();
}
