/*
 * Fills the engine's type registry with the names, fields and callable methods of the plane family
 * and its weapons, and gives two enums their name tables. RegisterPlaneTypes is the entry point
 * and runs the two local functions in turn. Nothing is created here: each lambda receives a
 * TypeBuilder and attaches member pointers to string names. Those strings stand apart from the C++
 * identifiers, so renaming a member leaves its registered name as it was, and a member that is not
 * listed stays out of the registry.
 */
#include "game/player/PlaneTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/Esetstate.h"
#include "game/player/FollowC.h"
#include "game/player/FollowC1.h"
#include "game/player/FollowC2.h"
#include "game/player/FollowC3.h"
#include "game/player/FollowC4.h"
#include "game/player/FollowCBullet.h"
#include "game/player/FollowCFlySkill.h"
#include "game/player/FollowCNorAttOthersBullet.h"
#include "game/player/FollowCNormalAttack.h"
#include "game/player/FollowCSkill.h"
#include "game/player/FollowCSkillBullet.h"
#include "game/player/Gun.h"
#include "game/player/SetTurnRed.h"

using namespace eng;

namespace {

// Covers the two enums, the bullet record, the shared plane class and its four subclasses. Members
// common to the planes are described once on FollowC, and the subclasses reach them through base.
void RegisterPlane() {
    using F = FollowC;
    // The numbers are literals and not taken from the enumerators, so inserting or reordering a
    // state in the enum also means changing this table. The values run without a gap from Stand at
    // 0 to FlyShoot_Try at 18, with the FlyShoot states together at 12 to 18.
    EnumTable<F::StateEnum>::Set({{"Stand", 0},
                                  {"Move", 1},
                                  {"MoveBack", 2},
                                  {"ToFly", 3},
                                  {"Attack", 4},
                                  {"Skill", 5},
                                  {"Hurt", 6},
                                  {"Special", 7},
                                  {"SpecialHurt", 8},
                                  {"SpecialStand", 9},
                                  {"SpecialFly", 10},
                                  {"Dead", 11},
                                  {"FlyShoot_Fly", 12},
                                  {"FlyShoot_In", 13},
                                  {"FlyShoot_Ready", 14},
                                  {"FlyShoot_Idle", 15},
                                  {"FlyShoot_Attack", 16},
                                  {"FlyShoot_Hurt", 17},
                                  {"FlyShoot_Try", 18}});
    // The same rule holds here: these five names are tied to 0 through 4 by hand, and the spelling
    // of each string is what a lookup by name has to match.
    EnumTable<F::planeTypeEnum>::Set({{"pingtou", 0}, {"zhishengji", 1}, {"penqi", 2}, {"feidie", 3}, {"weilai", 4}});
    // A nested type gets a dotted name that repeats its C++ scope, which keeps it apart from a
    // BulletInf that another class might register.
    TypeRegistry::Register<F::BulletInf>("FollowC.BulletInf", [](TypeBuilder<F::BulletInf>& t) {
        // lastshoottime sits beside the tuning values, so the registry exposes the running time
        // stamp together with the cd it belongs with.
        t.field("hurtval", &F::BulletInf::hurtval)
            .field("speed", &F::BulletInf::speed)
            .field("ang", &F::BulletInf::ang)
            .field("cd", &F::BulletInf::cd)
            .field("bullet", &F::BulletInf::bullet)
            .field("lastshoottime", &F::BulletInf::lastshoottime);
    });
    // The spelling of these names is part of the data contract. planeTpye, for example, is both
    // the member and the registered string, so correcting one of them alone would compile and
    // still change which key is known.
    TypeRegistry::Register<F>("FollowC", [](TypeBuilder<F>& t) {
        // base comes first and links the Biont members, so they are not repeated in the list. The
        // method entries at the end of the chain make those functions reachable by name, which
        // means a search for C++ callers does not show every possible use of them.
        t.base<Biont>()
            .field("id", &F::id)
            .field("planeTpye", &F::planeTpye)
            .field("jishen", &F::jishen)
            .field("jishenTF", &F::jishenTF)
            .field("gun", &F::gun)
            .field("gunspeed", &F::gunspeed)
            .field("shootpoint", &F::shootpoint)
            .field("followbody", &F::followbody)
            .field("setTurnRed", &F::setTurnRed)
            .field("enterspeed", &F::enterspeed)
            .field("enterposZ", &F::enterposZ)
            .field("fixdlgpos", &F::fixdlgpos)
            .field("standhighval", &F::standhighval)
            .field("distanceWithHero", &F::distanceWithHero)
            .field("adddistanceWithHero", &F::adddistanceWithHero)
            .field("lockscenedis", &F::lockscenedis)
            .field("MoveSpeed", &F::MoveSpeed)
            .field("backmoveSpeed", &F::backmoveSpeed)
            .field("ToAttackSpeed", &F::ToAttackSpeed)
            .field("foundmonsterdis", &F::foundmonsterdis)
            .field("canAattackdis", &F::canAattackdis)
            .field("distoboss", &F::distoboss)
            .field("starttoflytime", &F::starttoflytime)
            .field("spestandtime", &F::spestandtime)
            .field("speflytime", &F::speflytime)
            .field("bloodbarheigh", &F::bloodbarheigh)
            .field("HpWarningNum", &F::HpWarningNum)
            .field("pershoottime", &F::pershoottime)
            .field("delayshoottime", &F::delayshoottime)
            .field("shootnum", &F::shootnum)
            .field("shootcountstime", &F::shootcountstime)
            .field("shootnumtomissile", &F::shootnumtomissile)
            .field("normalAttack", &F::normalAttack)
            .field("_bulletinf", &F::_bulletinf)
            .field("angryvaluefull", &F::angryvaluefull)
            .field("followCskill", &F::followCskill)
            .field("skilleffect", &F::skilleffect)
            .field("contrlskillcanmovetime", &F::contrlskillcanmovetime)
            .field("skilltalkaudio", &F::skilltalkaudio)
            .field("skillaudio", &F::skillaudio)
            .field("flySkill", &F::flySkill)
            .field("PlaneDeadBom", &F::PlaneDeadBom)
            .field("deadAudioClip", &F::deadAudioClip)
            .field("greathurtaudio", &F::greathurtaudio)
            .field("reviveAC", &F::reviveAC)
            .field("relifeeffect", &F::relifeeffect)
            .field("tryflyeffect", &F::tryflyeffect)
            .field("shieldParent", &F::shieldParent)
            .field("shieldPos", &F::shieldPos)
            .field("transformAroundAniEffect", &F::transformAroundAniEffect)
            .field("flyShoot", &F::flyShoot)
            .field("flyInCamera", &F::flyInCamera)
            .field("flyMoveSpeed", &F::flyMoveSpeed)
            .field("flyMoveASpeed", &F::flyMoveASpeed)
            .field("flyMoveMaxSpeed", &F::flyMoveMaxSpeed)
            .field("FlyComeInAni", &F::FlyComeInAni)
            .method("ToDoFly", &F::ToDoFly)
            .method("skilleffectend", &F::skilleffectend)
            .method("resetbodycol", &F::resetbodycol)
            .method("resetHurtAudio", &F::resetHurtAudio)
            .method("setwudi", &F::setwudi)
            .method("setNowudi", &F::setNowudi)
            .method("showtryfly", &F::showtryfly)
            .method("showtryflyidle", &F::showtryflyidle)
            .method("hurtfinish", &F::hurtfinish)
            .method("DoControlSkill", &F::DoControlSkill)
            .method("SetFlySkill", &F::SetFlySkill);
    });
    // FollowC1, FollowC2 and FollowC3 add no entries of their own. They still need a registration
    // each, because the registered name is what identifies the concrete class, and base<F> brings
    // in the FollowC and, through it, the Biont members.
    TypeRegistry::Register<FollowC1>("FollowC1", [](TypeBuilder<FollowC1>& t) { t.base<F>(); });
    TypeRegistry::Register<FollowC2>("FollowC2", [](TypeBuilder<FollowC2>& t) { t.base<F>(); });
    TypeRegistry::Register<FollowC3>("FollowC3", [](TypeBuilder<FollowC3>& t) { t.base<F>(); });
    // FollowC4 differs from its siblings in one extra named method on top of the shared plane
    // members.
    TypeRegistry::Register<FollowC4>(
        "FollowC4", [](TypeBuilder<FollowC4>& t) { t.base<F>().method("doeffect", &FollowC4::doeffect); });
}

// These types are registered without a base call, so whatever they expose is listed in full here.
void RegisterWeapons() {
    TypeRegistry::Register<FollowCNormalAttack>("FollowCNormalAttack", [](TypeBuilder<FollowCNormalAttack>& t) {
        t.field("bullet", &FollowCNormalAttack::bullet)
            .field("gunflower", &FollowCNormalAttack::gunflower)
            .field("AttackAudioClip", &FollowCNormalAttack::AttackAudioClip);
    });
    // The damage key of this bullet is hurtt, while FollowCNorAttOthersBullet and
    // FollowCSkillBullet use hurtval, so settings cannot be copied between them by key.
    TypeRegistry::Register<FollowCBullet>("FollowCBullet", [](TypeBuilder<FollowCBullet>& t) {
        t.field("attackspeed", &FollowCBullet::attackspeed)
            .field("hurtt", &FollowCBullet::hurtt)
            .field("bulleteffect", &FollowCBullet::bulleteffect)
            .field("lifeTime", &FollowCBullet::lifeTime);
    });
    TypeRegistry::Register<FollowCNorAttOthersBullet>(
        "FollowCNorAttOthersBullet", [](TypeBuilder<FollowCNorAttOthersBullet>& t) {
            t.field("attackspeed", &FollowCNorAttOthersBullet::attackspeed)
                .field("hurtval", &FollowCNorAttOthersBullet::hurtval)
                .field("lifeTime", &FollowCNorAttOthersBullet::lifeTime);
        });
    TypeRegistry::Register<FollowCSkill>("FollowCSkill", [](TypeBuilder<FollowCSkill>& t) {
        t.field("bullet", &FollowCSkill::bullet).field("skillpoint", &FollowCSkill::skillpoint);
    });
    // The alias B shortens the member pointers only; the registered name stays the full class
    // name. checkbyRay is listed as a method and so can be reached by its string.
    TypeRegistry::Register<FollowCSkillBullet>("FollowCSkillBullet", [](TypeBuilder<FollowCSkillBullet>& t) {
        using B = FollowCSkillBullet;
        t.field("hurtval", &B::hurtval)
            .field("attacksadd", &B::attacksadd)
            .field("hurttype", &B::hurttype)
            .field("movedownspeed", &B::movedownspeed)
            .field("skilldowndis", &B::skilldowndis)
            .field("a", &B::a)
            .field("missileParticle", &B::missileParticle)
            .field("missileParticletuowei", &B::missileParticletuowei)
            .field("PlaneSkillBomParticle", &B::PlaneSkillBomParticle)
            .field("AttackAudioClip", &B::AttackAudioClip)
            .field("lifeTime", &B::lifeTime)
            .method("checkbyRay", &B::checkbyRay);
    });
    // The element record is registered under its dotted name, ahead of the FollowCFlySkill class
    // that encloses it.
    TypeRegistry::Register<FollowCFlySkill::AddFlySkill>(
        "FollowCFlySkill.AddFlySkill", [](TypeBuilder<FollowCFlySkill::AddFlySkill>& t) {
            t.field("CreatPositionOfViewX", &FollowCFlySkill::AddFlySkill::CreatPositionOfViewX)
                .field("CreatPositionOfViewY", &FollowCFlySkill::AddFlySkill::CreatPositionOfViewY)
                .field("TrackDelayTime", &FollowCFlySkill::AddFlySkill::TrackDelayTime);
        });
    TypeRegistry::Register<FollowCFlySkill>("FollowCFlySkill", [](TypeBuilder<FollowCFlySkill>& t) {
        t.field("flySkillObj", &FollowCFlySkill::flySkillObj).field("addFlySkills", &FollowCFlySkill::addFlySkills);
    });
    // Gun and Esetstate expose one method each and no fields, so they carry no registered
    // settings.
    TypeRegistry::Register<Gun>("Gun", [](TypeBuilder<Gun>& t) { t.method("setgun", &Gun::setgun); });
    TypeRegistry::Register<Esetstate>("Esetstate",
                                      [](TypeBuilder<Esetstate>& t) { t.method("setstate", &Esetstate::setstate); });
}

} // namespace

// Call this before anything looks these types up by name, since none of them is known to the
// registry until it has run.
void RegisterPlaneTypes() {
    RegisterPlane();
    RegisterWeapons();
}
