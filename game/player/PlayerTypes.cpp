/*
 * Describes the player-side types to the engine by name: enum spellings with their numbers, then
 * fields and callable methods as member pointers. RegisterPlayerTypes is the way in and runs five
 * helpers, enums first, which share nothing but the engine's EnumTable and TypeRegistry. Nested
 * structures get entries of their own under dotted names, placed ahead of the class that holds
 * them. The text names are written by hand, so a change to one has to be matched wherever that
 * name is used.
 */
#include "game/player/PlayerTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/BossHp.h"
#include "game/level/TestLevelBoot.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/Bullet0.h"
#include "game/player/BulletSpeed.h"
#include "game/player/DoubleHit.h"
#include "game/player/FlyBullet0.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/player/PlayerFire.h"
#include "game/player/PlayerShield.h"
#include "game/player/Skill.h"
#include "game/player/T3Missile.h"
#include "game/player/T3MissileCreat.h"
#include "game/player/TankSkill.h"
#include "game/player/UINumber.h"
#include "game/ui/GameWinAni.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

namespace {

// Each table belongs to one enum type and pairs a text with a number. Nothing here ties a number
// to the C++ enumerator, so inserting or reordering an enumerator needs the same edit in its
// table; otherwise a name would select a different value without a build error.
void RegisterEnums() {
    // The nineteen states run from 0 to 18 without a gap. PlayerCombinationMgr, for example, puts
    // the tank into TransJump, 16 in this table, and back into Move, 0, when there is no form to
    // merge into.
    EnumTable<Player::StateEnum>::Set({{"Move", 0},
                                       {"Dead", 1},
                                       {"Attack", 2},
                                       {"SpecialHurt", 3},
                                       {"HardHurt", 4},
                                       {"Skill", 5},
                                       {"Up", 6},
                                       {"Revive", 7},
                                       {"Stun", 8},
                                       {"Win", 9},
                                       {"SpecialAttack", 10},
                                       {"ShowTankCome", 11},
                                       {"SkillPre", 12},
                                       {"SkillEnd", 13},
                                       {"PaQi", 14},
                                       {"ShouBiCircle", 15},
                                       {"TransJump", 16},
                                       {"TransStay", 17},
                                       {"TransSkyStay", 18}});
    // These keys are not ASCII. Saving the file in another encoding would change their bytes, and
    // the same names written elsewhere would no longer match.
    EnumTable<Player::SkillLocation>::Set({{"无", 0}, {"屏幕边", 1}, {"屏幕中间", 2}});
    // The enum belongs to Bullet, so one table serves the selfType field that Bullet0 and
    // FlyBullet0 take over from that base.
    EnumTable<Bullet::SelfType>::Set({{"Player", 0}, {"Enemy", 1}, {"FollowT", 2}, {"FollowC", 3}});
    // "Null" is an ordinary name with the number 0 here, not an absent value.
    EnumTable<Bullet0::SceneAffectMode>::Set({{"Null", 0}, {"Destroy", 1}, {"Stay", 2}});
    // A number means nothing without its enum: 1 is Loop in this table but Destroy in the one
    // above, so the two must not be mixed up when values are written as numbers.
    EnumTable<Bullet0::AttackMode>::Set({{"Once", 0}, {"Loop", 1}, {"Collider", 2}});
    EnumTable<Bullet0::ForceType>::Set({{"RelativeWorld", 0}, {"RelativeSelf", 1}, {"RandomZ", 2}});
    EnumTable<ShakeType>::Set({{"shakeType1", 0}, {"shakeType2", 1}, {"shakeType3", 2}});
    // Special is the value PlayerFire::CreateBullet tests before it gives a tilted bullet the
    // opposite angle. Normal is what a BulletType starts with.
    EnumTable<PlayerFire::TiltType>::Set({{"Normal", 0}, {"Special", 1}});
    EnumTable<ChapterBossEnum>::Set({{"Boss_VST", 0}, {"Boss_Pig", 1}, {"Boss_Fly", 2}});
}

// The four nested structures come before Player. Each needs its own entry because Player's list
// names only direct members; what lies inside a SkillPreAni, for instance, is described by that
// structure's entry alone.
void RegisterPlayer() {
    // The C++ double colon becomes a dot in the registered text, so Player::TSkill is
    // "Player.TSkill". Further nested types should follow this pattern, which also keeps equal
    // short names in different classes apart.
    TypeRegistry::Register<Player::TSkill>(
        "Player.TSkill", [](TypeBuilder<Player::TSkill>& t) { t.field("SkillTF", &Player::TSkill::SkillTF); });
    TypeRegistry::Register<Player::SpecialAttack>("Player.SpecialAttack", [](TypeBuilder<Player::SpecialAttack>& t) {
        t.field("SpecialAttackTF", &Player::SpecialAttack::SpecialAttackTF)
            .field("SpecialAttackAnima", &Player::SpecialAttack::SpecialAttackAnima);
    });
    // The strings repeat the members' spelling, including offestPos and offectRotate. Correcting a
    // string alone would cut off whatever still refers to the old text.
    TypeRegistry::Register<Player::SkillPreAni>("Player.SkillPreAni", [](TypeBuilder<Player::SkillPreAni>& t) {
        using S = Player::SkillPreAni;
        t.field("skillLocation", &S::skillLocation)
            .field("offestPos", &S::offestPos)
            .field("beChangeRotate", &S::beChangeRotate)
            .field("offectRotate", &S::offectRotate)
            .field("moveTime", &S::moveTime)
            .field("delayTime", &S::delayTime);
    });
    // The structure has a field startTransformAni, and Player has one of the same name. They do
    // not collide, since each name is listed within its own type's builder.
    TypeRegistry::Register<Player::StartTransformAni>("Player.StartTransformAni",
                                                      [](TypeBuilder<Player::StartTransformAni>& t) {
                                                          using S = Player::StartTransformAni;
                                                          t.field("startTransformAniTM", &S::startTransformAniTM)
                                                              .field("startTransformAni", &S::startTransformAni)
                                                              .field("skyStayTime", &S::skyStayTime)
                                                              .field("skyDownAni", &S::skyDownAni)
                                                              .field("downGroundTime", &S::downGroundTime)
                                                              .field("downGroundAniTM", &S::downGroundAniTM)
                                                              .field("downGroundAni", &S::downGroundAni)
                                                              .field("transformAniTime", &S::transformAniTime)
                                                              .field("transformAni", &S::transformAni)
                                                              .field("transformShowAni", &S::transformShowAni)
                                                              .field("idleShowAni", &S::idleShowAni);
                                                      });
    // This is a selection, not the whole class. combinationRoleI, which PlayerCombinationMgr
    // assigns at a merge, has no entry here, while bePlayerCombination has one and is set to true
    // by the merge whatever value it held before. SetAttackFire is the one method listed;
    // everything else is data.
    TypeRegistry::Register<Player>("Player", [](TypeBuilder<Player>& t) {
        using P = Player;
        // Naming the base leaves Biont's own members to Biont's description, so they are not
        // repeated in this list. A member moved between the two classes has to move between the
        // descriptions as well.
        t.base<Biont>()
            .field("id", &P::id)
            .field("temporaryHpMutiple", &P::temporaryHpMutiple)
            .field("IsShiYong", &P::IsShiYong)
            .field("bePlayerCombination", &P::bePlayerCombination)
            .field("BeBinXue", &P::BeBinXue)
            .field("IsHaveSkillAnima", &P::IsHaveSkillAnima)
            .field("IsHaveSpecialAttack", &P::IsHaveSpecialAttack)
            .field("MyTFBody", &P::MyTFBody)
            .field("GunTF", &P::GunTF)
            .field("BrannocTF", &P::BrannocTF)
            .field("playerTiresEffect", &P::playerTiresEffect)
            .field("upEffect", &P::upEffect)
            .field("NormalAttackTF", &P::NormalAttackTF)
            .field("EffectAnima", &P::EffectAnima)
            .field("ZhuaiZiEffectTF", &P::ZhuaiZiEffectTF)
            .field("ShouBiCircle", &P::ShouBiCircle)
            .field("GunRAnimator", &P::GunRAnimator)
            .field("GunLAnimator", &P::GunLAnimator)
            .field("MySkill", &P::MySkill)
            .field("skillPreAni", &P::skillPreAni)
            .field("GoldSkillPre", &P::GoldSkillPre)
            .field("GoldSkillEnd", &P::GoldSkillEnd)
            .field("MySpecialAttack", &P::MySpecialAttack)
            .field("skillHigh", &P::skillHigh)
            .field("willSkillI", &P::willSkillI)
            .field("DeadEffect", &P::DeadEffect)
            .field("ReviveEffectTF", &P::ReviveEffectTF)
            .field("shieldBuffEffectTF", &P::shieldBuffEffectTF)
            .field("stunEffectTF", &P::stunEffectTF)
            .field("HardHurtEffectTF", &P::HardHurtEffectTF)
            .field("redBody", &P::redBody)
            .field("reviveAC", &P::reviveAC)
            .field("DeadAudio", &P::DeadAudio)
            .field("HardHurtAudio", &P::HardHurtAudio)
            .field("BeChangeAudio", &P::BeChangeAudio)
            .field("shieldParent", &P::shieldParent)
            .field("shieldPos", &P::shieldPos)
            .field("pkNomalEffectTF", &P::pkNomalEffectTF)
            .field("pkNomalEffectTime", &P::pkNomalEffectTime)
            .field("facePoint", &P::facePoint)
            .field("WalkSpeed", &P::WalkSpeed)
            .field("RunSpeed", &P::RunSpeed)
            .field("MaxStayTm", &P::MaxStayTm)
            .field("curAttackI", &P::curAttackI)
            .field("BiontHpAddHeigh", &P::BiontHpAddHeigh)
            .field("HpWarningNum", &P::HpWarningNum)
            .field("tryPositionDis", &P::tryPositionDis)
            .field("tryDownTm", &P::tryDownTm)
            .field("trySpeakTm", &P::trySpeakTm)
            .field("shakeCameraAniTM", &P::shakeCameraAniTM)
            .field("transJumpHight", &P::transJumpHight)
            .field("transJumpTime", &P::transJumpTime)
            .field("transJumpDelay", &P::transJumpDelay)
            .field("DialogueDis", &P::DialogueDis)
            .field("startTransformAni", &P::startTransformAni)
            .method("SetAttackFire", &P::SetAttackFire);
    });
}

// Entries are ordered so that a type comes after what it builds on: Bullet before the two types
// that name it as base, BulletType before PlayerFire, SkillStep and ShowEffect before Skill, Spawn
// before T3MissileCreat. Keeping this order avoids relying on the registry to accept a type it has
// not met yet.
void RegisterWeapons() {
    // One field is enough at this level; the derived bullets list only what they add.
    TypeRegistry::Register<Bullet>("Bullet", [](TypeBuilder<Bullet>& t) { t.field("selfType", &Bullet::selfType); });
    // The mode fields, such as sceneAffectMode and attackMode, have their value names in the
    // tables that RegisterEnums fills. OpenTrigger and CloseTrigger are listed as methods, so they
    // can be found by name as well as called from C++.
    TypeRegistry::Register<Bullet0>("Bullet0", [](TypeBuilder<Bullet0>& t) {
        using B = Bullet0;
        t.base<Bullet>()
            .field("isAutoDestroy", &B::isAutoDestroy)
            .field("autoDestroyDelayTime", &B::autoDestroyDelayTime)
            .field("isCameraShake", &B::isCameraShake)
            .field("shakeType", &B::shakeType)
            .field("bornAC", &B::bornAC)
            .field("hitBiontAC", &B::hitBiontAC)
            .field("hitBiontEffectObj", &B::hitBiontEffectObj)
            .field("isAttackOneHp", &B::isAttackOneHp)
            .field("AttackBase", &B::AttackBase)
            .field("AttackAddWithlevel", &B::AttackAddWithlevel)
            .field("hurtType", &B::hurtType)
            .field("DebuffTm", &B::DebuffTm)
            .field("DebuffTmAddWithLevel", &B::DebuffTmAddWithLevel)
            .field("hurtEffectType", &B::hurtEffectType)
            .field("isAllAttack", &B::isAllAttack)
            .field("attack", &B::attack)
            .field("isPenetrateTarget", &B::isPenetrateTarget)
            .field("sceneAffectMode", &B::sceneAffectMode)
            .field("attackMode", &B::attackMode)
            .field("attackCd", &B::attackCd)
            .field("triggerDelayTime", &B::triggerDelayTime)
            .field("isAutoStopTrigger", &B::isAutoStopTrigger)
            .field("autoStopTriggerTime", &B::autoStopTriggerTime)
            .field("speed", &B::speed)
            .field("forceType", &B::forceType)
            .field("forceV3", &B::forceV3)
            .field("destroyEffectObj", &B::destroyEffectObj)
            .method("OpenTrigger", &B::OpenTrigger)
            .method("CloseTrigger", &B::CloseTrigger);
    });
    // Builds on Bullet directly, not on Bullet0, and so needs its own autoDestroyDelayTime entry.
    // The setAngle call that PlayerFire makes after a spawn has no entry here, as the angle is
    // worked out for each shot.
    TypeRegistry::Register<FlyBullet0>("FlyBullet0", [](TypeBuilder<FlyBullet0>& t) {
        using B = FlyBullet0;
        t.base<Bullet>()
            .field("Damage", &B::Damage)
            .field("DamageAddWithLevel", &B::DamageAddWithLevel)
            .field("moveSpeed", &B::moveSpeed)
            .field("acceleration", &B::acceleration)
            .field("spriteTF", &B::spriteTF)
            .field("DeadEffect", &B::DeadEffect)
            .field("autoDestroyDelayTime", &B::autoDestroyDelayTime);
    });
    // Registered without a builder function: the type is known by name, but no fields or methods
    // are described for it.
    TypeRegistry::Register<BulletSpeed>("BulletSpeed");
    // All six members are listed, so an element of the Bullets vector is fully described.
    // creatMutiple is the weight that ChooseKind subtracts and starts at 1; a first element left
    // at 1 covers the whole draw from 0 to 1, and later kinds are then not drawn.
    TypeRegistry::Register<PlayerFire::BulletType>("PlayerFire.BulletType", [](TypeBuilder<PlayerFire::BulletType>& t) {
        using B = PlayerFire::BulletType;
        t.field("BulletObj", &B::BulletObj)
            .field("Point", &B::Point)
            .field("creatMutiple", &B::creatMutiple)
            .field("isCanTitle", &B::isCanTitle)
            .field("titleAngle", &B::titleAngle)
            .field("titleType", &B::titleType);
    });
    // Covers settings only. Awake assigns myTF, and OnEnable resets tempFireCd,
    // CurSecondIntervalTm and CurSecondShootNum, so values supplied for those four would be
    // overwritten before the first shot.
    TypeRegistry::Register<PlayerFire>("PlayerFire", [](TypeBuilder<PlayerFire>& t) {
        using F = PlayerFire;
        t.field("Bullets", &F::Bullets)
            .field("isMoreBulletCreat", &F::isMoreBulletCreat)
            .field("FirePoint", &F::FirePoint)
            .field("bulletCreatRadius", &F::bulletCreatRadius)
            .field("bulletCreatTitleHeigh", &F::bulletCreatTitleHeigh)
            .field("delayTm", &F::delayTm)
            .field("CurFireCD", &F::CurFireCD)
            .field("IsSecondShootType", &F::IsSecondShootType)
            .field("SecondShootNum", &F::SecondShootNum)
            .field("SecondShootIntervalTm", &F::SecondShootIntervalTm)
            .field("AttackAudioClip", &F::AttackAudioClip);
    });
    // The reference may stay unset, because SetShieldPosition checks it before use.
    TypeRegistry::Register<PlayerShield>(
        "PlayerShield", [](TypeBuilder<PlayerShield>& t) { t.field("shieldTF", &PlayerShield::shieldTF); });
    TypeRegistry::Register<TankSkill>("TankSkill", [](TypeBuilder<TankSkill>& t) {
        t.field("SkillContinueTm", &TankSkill::SkillContinueTm).field("CameraHideTm", &TankSkill::CameraHideTm);
    });
    // A step and an effect are separate structures inside Skill, each with its own entry, so a
    // field added to either belongs in that entry and not in Skill's.
    TypeRegistry::Register<Skill::SkillStep>("Skill.SkillStep", [](TypeBuilder<Skill::SkillStep>& t) {
        t.field("StartWithAnim", &Skill::SkillStep::StartWithAnim)
            .field("HideWithAnim", &Skill::SkillStep::HideWithAnim)
            .field("isAutoHide", &Skill::SkillStep::isAutoHide)
            .field("skillStepTF", &Skill::SkillStep::skillStepTF);
    });
    TypeRegistry::Register<Skill::ShowEffect>("Skill.ShowEffect", [](TypeBuilder<Skill::ShowEffect>& t) {
        t.field("targetTF", &Skill::ShowEffect::targetTF)
            .field("followTF", &Skill::ShowEffect::followTF)
            .field("localOffsetV3", &Skill::ShowEffect::localOffsetV3);
    });
    // The compiler checks the member pointers but not the strings. Renaming SetEffectsFollow in
    // C++ stops the build here, while a mistyped string still compiles and only fails when someone
    // looks the name up.
    TypeRegistry::Register<Skill>("Skill", [](TypeBuilder<Skill>& t) {
        t.field("SkillSteps", &Skill::SkillSteps)
            .field("showEffects", &Skill::showEffects)
            .field("isStopByFrozen", &Skill::isStopByFrozen)
            .method("SetEffectsFollow", &Skill::SetEffectsFollow);
    });
    TypeRegistry::Register<T3MissileCreat::Spawn>("T3MissileCreat.Spawn", [](TypeBuilder<T3MissileCreat::Spawn>& t) {
        t.field("Objs", &T3MissileCreat::Spawn::Objs)
            .field("delayTime", &T3MissileCreat::Spawn::delayTime)
            .field("addPointLocalV3", &T3MissileCreat::Spawn::addPointLocalV3);
    });
    // Waiting times exist on two levels: skyWaitTm belongs to the creator as a whole, while
    // delayTime is held separately by each Spawn.
    TypeRegistry::Register<T3MissileCreat>("T3MissileCreat", [](TypeBuilder<T3MissileCreat>& t) {
        t.field("CreatRotate", &T3MissileCreat::CreatRotate)
            .field("skyWaitTm", &T3MissileCreat::skyWaitTm)
            .field("spawns", &T3MissileCreat::spawns);
    });
    // Player, FlyBullet0 and this type each register a DeadEffect. The entries are independent, so
    // changing one leaves the others alone.
    TypeRegistry::Register<T3Missile>("T3Missile", [](TypeBuilder<T3Missile>& t) {
        t.field("DeadEffect", &T3Missile::DeadEffect)
            .field("DeadAudioClip", &T3Missile::DeadAudioClip)
            .field("FlyHeight", &T3Missile::FlyHeight)
            .field("StartFlySpeed", &T3Missile::StartFlySpeed)
            .field("EndFlySpeed", &T3Missile::EndFlySpeed)
            .field("rotateTm", &T3Missile::rotateTm);
    });
}

// None of the three widgets names a base or a nested structure, so their order among themselves
// does not matter.
void RegisterWidgets() {
    TypeRegistry::Register<Joystick>("Joystick", [](TypeBuilder<Joystick>& t) {
        t.field("joystickCenter", &Joystick::joystickCenter)
            .field("joystickBackground", &Joystick::joystickBackground)
            .field("joystickRect", &Joystick::joystickRect)
            .field("leftFlag", &Joystick::leftFlag)
            .field("rightFlag", &Joystick::rightFlag);
    });
    // Naming styles vary between these types, as with HitTF, hitNum and particle_back. The strings
    // follow the C++ members letter for letter, case and underscores included.
    TypeRegistry::Register<DoubleHit>("DoubleHit", [](TypeBuilder<DoubleHit>& t) {
        t.field("HitTF", &DoubleHit::HitTF)
            .field("hitNum", &DoubleHit::hitNum)
            .field("particle_back", &DoubleHit::particle_back)
            .field("particle_top", &DoubleHit::particle_top);
    });
    TypeRegistry::Register<UINumber>("UINumber", [](TypeBuilder<UINumber>& t) {
        t.field("NumImage", &UINumber::NumImage)
            .field("color", &UINumber::color)
            .field("hurtNum", &UINumber::hurtNum)
            .field("showTime", &UINumber::showTime)
            .field("deadTime", &UINumber::deadTime)
            .field("Xmove", &UINumber::Xmove)
            .field("Ymove", &UINumber::Ymove);
    });
}

// Holds a type from the level code, described by a single field. It uses nothing registered by the
// other helpers.
void RegisterNeighbours() {
    TypeRegistry::Register<TestLevelBoot>(
        "TestLevelBoot", [](TypeBuilder<TestLevelBoot>& t) { t.field("levelScene", &TestLevelBoot::levelScene); });
}

} // namespace

// Has to run before anything looks these types up by name. Enum tables are filled first, so
// TiltType, for example, has its names before BulletType describes its titleType field. The
// helpers sit in an unnamed namespace and cannot be called from other sources, so a new one has no
// effect until it is added here.
void RegisterPlayerTypes() {
    RegisterEnums();
    RegisterPlayer();
    RegisterWeapons();
    RegisterWidgets();
    RegisterNeighbours();
}
