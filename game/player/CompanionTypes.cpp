/*
 * Makes the companion types known to the type registry and the enum tables under fixed strings.
 * RegisterCompanionTypes is the single way in and runs three steps: enum tables, then plain
 * structs, then behaviours. The strings are the names that content uses for types, fields and enum
 * values, so a renamed C++ member can keep its old string, as the double entry for aniTime shows.
 * A new behaviour needs a line in RegisterComponents, and its new enums or nested structs need
 * entries in the two steps before.
 */
#include "game/player/CompanionTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/AssistantSkill.h"
#include "game/player/AutoDestroy.h"
#include "game/player/CombShow.h"
#include "game/player/CombinaGoldSkill.h"
#include "game/player/CombinationLab.h"
#include "game/player/CreateSpawn.h"
#include "game/player/DealyHide.h"
#include "game/player/DeformationAnima.h"
#include "game/player/Delay.h"
#include "game/player/DelayAppear.h"
#include "game/player/DoAnimator.h"
#include "game/player/DoMove.h"
#include "game/player/DoMoveControl.h"
#include "game/player/FaceAni.h"
#include "game/player/FireBullet.h"
#include "game/player/FollowT.h"
#include "game/player/FollowTBullet.h"
#include "game/player/FollowTNormalAttack.h"
#include "game/player/FollowTSkill.h"
#include "game/player/FollowTSkillBullet.h"
#include "game/player/FollowTankRotation.h"
#include "game/player/MoveWithObj.h"
#include "game/player/NonAttackBullet.h"
#include "game/player/NormalAttack.h"
#include "game/player/ParticleAutoDestroy.h"
#include "game/player/ParticleMirror.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/SetFirePointRotate.h"
#include "game/player/SetGunTFRotate.h"
#include "game/player/SetTurnRed.h"
#include "game/player/ShowOrHideEffect.h"
#include "game/player/ShowSkillEffect.h"
#include "game/player/ShowWing.h"
#include "game/player/SpawnBullet.h"
#include "game/player/Tattack.h"

using namespace eng;

namespace {

// Pairs enumerator names with their numbers. The numbers are written by hand, so a table must be
// changed together with its enum: a value added or moved in the enum alone would have no name here
// or the wrong one.
void RegisterEnums() {
    // These are FollowT's own states. Player::StateEnum, which CombinationLab tests, is a separate
    // type with states such as SkillPre that have no place in this table.
    EnumTable<FollowT::StateEnum>::Set(
        {{"Stand", 0}, {"Move", 1}, {"Dead", 2}, {"Attack", 3}, {"Hurt", 4}, {"Skill", 5}});
    EnumTable<FollowT::tankTypeEnum>::Set(
        {{"pikache", 0}, {"tuituji", 1}, {"hejindantou", 2}, {"zuantou", 3}, {"jiqiren", 4}});
    // The strings hold the enumerators' Chinese names as they are, so the file's text encoding
    // must be kept when it is saved.
    EnumTable<CombinationLab::CombinationType>::Set({{"聚气中", 0}, {"聚气满", 1}, {"使用中", 2}});
    EnumTable<ShowSkillEffect::CreatPoint>::Set({{"Self", 0}, {"Target", 1}});
    // DoAnimator registers its aniShowType field with this enum type. INTERVAL_PLAY is 1 both here
    // and in the enum; swapping it with INTERVAL_APPEAR would make the animator's object vanish in
    // pauses where it should only stand still.
    EnumTable<DoAnimator::AnimatorShowType>::Set({{"ALWAYS", 0}, {"INTERVAL_PLAY", 1}, {"INTERVAL_APPEAR", 2}});
    EnumTable<ShowWing::WingEnum>::Set({{"Open", 0}, {"Idle", 1}, {"DisAppear", 2}});
    EnumTable<AssistantSkill::SkillType>::Set({{"RecoverHpWithMultiple", 0}, {"SetDefense", 1}, {"SetStun", 2}});
}

// Describes structs that behaviours hold as data. Their field lists are written here as lambdas,
// whereas the behaviours are registered further down by name alone.
void RegisterStructs() {
    TypeRegistry::Register<AnimaPointEffect>("AnimaPointEffect", [](TypeBuilder<AnimaPointEffect>& t) {
        using A = AnimaPointEffect;
        // The strings repeat the member spelling letter for letter, beSetRotatioin included. Two
        // of them, aniTime here and time at the end, lead to the same member, so both rows must
        // follow if that member is renamed.
        t.field("aniTime", &A::aniTime)
            .field("beUIAni", &A::beUIAni)
            .field("beCreatObj", &A::beCreatObj)
            .field("beDisappearObj", &A::beDisappearObj)
            .field("effectObj", &A::effectObj)
            .field("placedObj", &A::placedObj)
            .field("effectAudioClip", &A::effectAudioClip)
            .field("setIn", &A::setIn)
            .field("effectPos", &A::effectPos)
            .field("parentTargetObj", &A::parentTargetObj)
            .field("disPos", &A::disPos)
            .field("beSetRotatioin", &A::beSetRotatioin)
            .field("beCameraPos", &A::beCameraPos)
            // Older content names the point's time so.
            .field("time", &A::aniTime);
    });
    // The outer class is part of the name because ShowSkillEffect has a nested Spawn too; a bare
    // Spawn would stand for both.
    TypeRegistry::Register<SpawnBullet::Spawn>("SpawnBullet.Spawn", [](TypeBuilder<SpawnBullet::Spawn>& t) {
        using S = SpawnBullet::Spawn;
        t.field("WaveNum", &S::WaveNum)
            .field("WaveInterval", &S::WaveInterval)
            .field("SpawnNum", &S::SpawnNum)
            .field("AddRotateV3", &S::AddRotateV3)
            .field("AddPointForward", &S::AddPointForward)
            .field("addPositionV3", &S::addPositionV3)
            .field("LocalScaleV3", &S::LocalScaleV3)
            .field("isCtrlMove", &S::isCtrlMove)
            .field("MoveSpeed", &S::MoveSpeed)
            .field("MoveDistanceZ", &S::MoveDistanceZ);
    });
    // CreateSpawn registers createSpawnList, a vector of this struct, so the fields of one element
    // have to be described as well. Both are local to the CreateSpawn object: a rotation in Euler
    // angles and a position.
    TypeRegistry::Register<CreateSpawn::CreateInfo>("CreateSpawn.CreateInfo",
                                                    [](TypeBuilder<CreateSpawn::CreateInfo>& t) {
                                                        t.field("initRotate", &CreateSpawn::CreateInfo::initRotate)
                                                            .field("initPos", &CreateSpawn::CreateInfo::initPos);
                                                    });
    TypeRegistry::Register<ShowSkillEffect::Spawn>("ShowSkillEffect.Spawn", [](TypeBuilder<ShowSkillEffect::Spawn>& t) {
        using S = ShowSkillEffect::Spawn;
        // The mixed capitals, such as Objs beside delayTime, follow the members and are part of
        // the names; evening them out in the strings would change the names.
        t.field("Objs", &S::Objs)
            .field("delayTime", &S::delayTime)
            .field("isOnGround", &S::isOnGround)
            .field("addPointLocalV3", &S::addPointLocalV3)
            .field("isChangeRotate", &S::isChangeRotate)
            .field("startPoint", &S::startPoint)
            .field("IsFollowBodyTF", &S::IsFollowBodyTF)
            .field("BodyTF", &S::BodyTF)
            .field("beSetRotate", &S::beSetRotate)
            .field("setRotate", &S::setRotate)
            .field("setRotateVolatility", &S::setRotateVolatility);
    });
    using Cfg = PlayerCombinationMgr::PlayerCombinationConfig;
    TypeRegistry::Register<Cfg>("PlayerCombinationMgr.PlayerCombinationConfig", [](TypeBuilder<Cfg>& t) {
        // The collect maximum and the use time come in two sets, nomalMode and endLessMode, so
        // tuning one mode leaves the other alone. Spellings such as followcOffestY are names like
        // the rest and must stay in step with the content.
        t.field("playerProperty", &Cfg::playerProperty)
            .field("nomalModeCollectMax", &Cfg::nomalModeCollectMax)
            .field("nomalModeUseTime", &Cfg::nomalModeUseTime)
            .field("endLessModeCollectMax", &Cfg::endLessModeCollectMax)
            .field("endLessModeUseTime", &Cfg::endLessModeUseTime)
            .field("jumpStayTime", &Cfg::jumpStayTime)
            .field("followcOffestY", &Cfg::followcOffestY)
            .field("followCRotationSpeed", &Cfg::followCRotationSpeed)
            .field("followCDownSpeed", &Cfg::followCDownSpeed)
            .field("delayTransCombinaTM", &Cfg::delayTransCombinaTM);
    });
}

// Registers the behaviours under their class names, without a field list. CombShow, Delay and the
// like give theirs in a static Register of their own, so a new field is added there and not here.
void RegisterComponents() {
    TypeRegistry::Register<FollowT>("FollowT");
    TypeRegistry::Register<Tattack>("Tattack");
    TypeRegistry::Register<FollowTNormalAttack>("FollowTNormalAttack");
    TypeRegistry::Register<FollowTBullet>("FollowTBullet");
    TypeRegistry::Register<FollowTSkill>("FollowTSkill");
    TypeRegistry::Register<FollowTSkillBullet>("FollowTSkillBullet");
    TypeRegistry::Register<FollowTankRotation>("FollowTankRotation");
    TypeRegistry::Register<FireBullet>("FireBullet");
    TypeRegistry::Register<PlayerCombinationMgr>("PlayerCombinationMgr");
    // Its Register exposes only the image and the three objects to switch; the state and the fill
    // are run state and start from the defaults in the class.
    TypeRegistry::Register<CombinationLab>("CombinationLab");
    // The stage index and the countdowns aren't among its registered fields, since OnEnable works
    // them out from the tuning values.
    TypeRegistry::Register<CombinaGoldSkill>("CombinaGoldSkill");
    TypeRegistry::Register<CombShow>("CombShow");
    TypeRegistry::Register<SpawnBullet>("SpawnBullet");
    TypeRegistry::Register<CreateSpawn>("CreateSpawn");
    TypeRegistry::Register<ShowSkillEffect>("ShowSkillEffect");
    TypeRegistry::Register<AddAnimaEffect>("AddAnimaEffect");
    TypeRegistry::Register<DealyHide>("DealyHide");
    // Its DelayFunc is registered as a method as well, because OnEnable starts it through Invoke
    // by that string.
    TypeRegistry::Register<Delay>("Delay");
    TypeRegistry::Register<DelayAppear>("DelayAppear");
    TypeRegistry::Register<AutoDestroy>("AutoDestroy");
    TypeRegistry::Register<ParticleAutoDestroy>("ParticleAutoDestroy");
    TypeRegistry::Register<ParticleMirror>("ParticleMirror");
    TypeRegistry::Register<DoAnimator>("DoAnimator");
    TypeRegistry::Register<DoMove>("DoMove");
    TypeRegistry::Register<DoMoveControl>("DoMoveControl");
    TypeRegistry::Register<ShowWing>("ShowWing");
    // Besides its list it registers SetDeformationAnima, which lets the method be reached by name.
    TypeRegistry::Register<DeformationAnima>("DeformationAnima");
    TypeRegistry::Register<ShowOrHideEffect>("ShowOrHideEffect");
    TypeRegistry::Register<FaceAni>("FaceAni");
    TypeRegistry::Register<MoveWithObj>("MoveWithObj");
    TypeRegistry::Register<SetFirePointRotate>("SetFirePointRotate");
    TypeRegistry::Register<SetTurnRed>("SetTurnRed");
    TypeRegistry::Register<SetGunTFRotate>("SetGunTFRotate");
    TypeRegistry::Register<NonAttackBullet>("NonAttackBullet");
    TypeRegistry::Register<NormalAttack>("NormalAttack");
    TypeRegistry::Register<AssistantSkill>("AssistantSkill");
}

} // namespace

void RegisterCompanionTypes() {
    // Enums and structs go first so that they are in place when behaviours with fields of those
    // types are registered, such as DoAnimator with aniShowType and CreateSpawn with
    // createSpawnList.
    RegisterEnums();
    RegisterStructs();
    RegisterComponents();
}
