/*
 * Pairs string names with the enemy and hazard classes, their members and the enemy enums, so that
 * the type registry can find them by name. RegisterEnemyTypes is the entry point and runs the two
 * helpers, enemies first. Each helper hands the registry a small function that fills a TypeBuilder
 * with member pointers. The strings stand apart from the C++ names: renaming a member breaks the
 * build here, but its string stays as it was until someone edits it.
 */
#include "game/enemies/EnemyTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Banana.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/LandEnemy.h"
#include "game/enemies/SkyEnemy.h"
#include "game/enemies/bomfar.h"
#include "game/enemies/feiting.h"
#include "game/enemies/nomalAttackEve.h"
#include "game/ui/BiontHp.h"

using namespace eng;

namespace {

void RegisterEnemy() {
    // Names and numbers are written out by hand and do not follow the enum by themselves, so a
    // state added to Enemy::StateEnum needs its own entry here. The numbers run from 0 to 11
    // without a gap; "Dizzy", for example, is paired with 8.
    EnumTable<Enemy::StateEnum>::Set({{"Non", 0},
                                      {"Stand", 1},
                                      {"Move", 2},
                                      {"Attack", 3},
                                      {"Skill", 4},
                                      {"Special", 5},
                                      {"Down", 6},
                                      {"Up", 7},
                                      {"Dizzy", 8},
                                      {"FlyAway", 9},
                                      {"Hurt", 10},
                                      {"Dead", 11}});
    EnumTable<Enemy::enemyType>::Set({{"LandEnemy", 0}, {"SkyEnemy", 1}});
    // The nested struct is registered under a dotted name, "Enemy.DeadClass", not the C++ spelling
    // with colons.
    TypeRegistry::Register<Enemy::DeadClass>("Enemy.DeadClass", [](TypeBuilder<Enemy::DeadClass>& t) {
        using D = Enemy::DeadClass;
        t.field("EffectObj", &D::EffectObj)
            .field("effectAC", &D::effectAC)
            .field("EffectCD", &D::EffectCD)
            .field("effectPointTF", &D::effectPointTF)
            .field("isShakeCamera", &D::isShakeCamera);
    });
    // Biont is named as the base, so this list holds only what is registered for Enemy itself. The
    // three methods at the end are bound by string and may be used without a direct C++ call, so
    // look for the string too before renaming or removing one.
    TypeRegistry::Register<Enemy>("Enemy", [](TypeBuilder<Enemy>& t) {
        using E = Enemy;
        t.base<Biont>()
            .field("monsterbody", &E::monsterbody)
            .field("shoottarpos", &E::shoottarpos)
            .field("DizzyEffect", &E::DizzyEffect)
            .field("waveEffect", &E::waveEffect)
            .field("shootpoint", &E::shootpoint)
            .field("enemyattack", &E::enemyattack)
            .field("bodyskin", &E::bodyskin)
            .field("isSkyEnemy", &E::isSkyEnemy)
            .field("baseblood", &E::baseblood)
            .field("bloodadd", &E::bloodadd)
            .field("attackhurtval", &E::attackhurtval)
            .field("attacksadd", &E::attacksadd)
            .field("attacktype", &E::attacktype)
            .field("attackdizzytime", &E::attackdizzytime)
            .field("canAttackDis", &E::canAttackDis)
            .field("MoveSpeed", &E::MoveSpeed)
            .field("pershoottime", &E::pershoottime)
            .field("addforce", &E::addforce)
            .field("bloodbarheigh", &E::bloodbarheigh)
            .field("HpWarningNum", &E::HpWarningNum)
            .field("bloodbarshowtime", &E::bloodbarshowtime)
            .field("silverCoinObj", &E::silverCoinObj)
            .field("goldCoinObj", &E::goldCoinObj)
            .field("MinDropGold", &E::MinDropGold)
            .field("MaxDropGold", &E::MaxDropGold)
            .field("_Dead", &E::_Dead)
            .field("DeadAudioClip", &E::DeadAudioClip)
            .method("resetbodycol", &E::resetbodycol)
            .method("resetiscanshoot", &E::resetiscanshoot)
            .method("setcurstate", &E::setcurstate);
    });
    // Adds a single field; the rest comes through the chain LandEnemy, Enemy, Biont.
    TypeRegistry::Register<LandEnemy>(
        "LandEnemy", [](TypeBuilder<LandEnemy>& t) { t.base<Enemy>().field("shadow", &LandEnemy::shadow); });
    // Built on Enemy in the same way, with two fields of its own.
    TypeRegistry::Register<SkyEnemy>("SkyEnemy", [](TypeBuilder<SkyEnemy>& t) {
        t.base<Enemy>().field("qiangkoufire", &SkyEnemy::qiangkoufire).field("flyheigh", &SkyEnemy::flyheigh);
    });
    TypeRegistry::Register<EnemyAttack>("EnemyAttack", [](TypeBuilder<EnemyAttack>& t) {
        t.field("bullet", &EnemyAttack::bullet).field("enemy", &EnemyAttack::enemy);
    });
    // Registered without a builder function, as it has no fields to offer: its damage is a
    // compile-time constant and cannot be set per object.
    TypeRegistry::Register<EnemyBullet>("EnemyBullet");
}

// None of these four types names a base here, so each list is complete in itself.
void RegisterHazards() {
    // Names such as attackhurtval and attacktype also appear under Enemy and Banana. They are
    // bound to each class's own member, so a change to one list does not reach the others.
    TypeRegistry::Register<bomfar>("bomfar", [](TypeBuilder<bomfar>& t) {
        t.field("bomeffect", &bomfar::bomeffect)
            .field("MyTF", &bomfar::MyTF)
            .field("MoveSpeed", &bomfar::MoveSpeed)
            .field("attackhurtval", &bomfar::attackhurtval)
            .field("attacksadd", &bomfar::attacksadd)
            .field("attacktype", &bomfar::attacktype)
            .field("bomAC", &bomfar::bomAC)
            .field("flyAC", &bomfar::flyAC);
    });
    TypeRegistry::Register<feiting>("feiting", [](TypeBuilder<feiting>& t) {
        t.field("speed", &feiting::speed)
            .field("flyheight", &feiting::flyheight)
            .field("monsters", &feiting::monsters)
            .field("throwpoint", &feiting::throwpoint)
            .field("tail", &feiting::tail)
            .field("monsternum", &feiting::monsternum)
            .field("throwtime", &feiting::throwtime)
            .field("myTF", &feiting::myTF)
            .method("ThrowMonsters", &feiting::ThrowMonsters);
    });
    TypeRegistry::Register<Banana>("Banana", [](TypeBuilder<Banana>& t) {
        t.field("attackspeed", &Banana::attackspeed)
            .field("attackhurtval", &Banana::attackhurtval)
            .field("attacksadd", &Banana::attacksadd)
            .field("attacktype", &Banana::attacktype)
            .field("rotatespeed", &Banana::rotatespeed)
            .field("bananaeffect", &Banana::bananaeffect)
            .field("audio", &Banana::audio)
            .field("tf", &Banana::tf);
    });
    // Here the methods matter as much as the fields. Their strings copy the mixed capitals of the
    // C++ names, "Enterscene" beside "walkaudio", and should not be tidied on one side alone.
    TypeRegistry::Register<nomalAttackEve>("nomalAttackEve", [](TypeBuilder<nomalAttackEve>& t) {
        t.field("AttackAudioClip", &nomalAttackEve::AttackAudioClip)
            .field("WalkAudioClip", &nomalAttackEve::WalkAudioClip)
            .field("bullet", &nomalAttackEve::bullet)
            .field("bulletpos", &nomalAttackEve::bulletpos)
            .method("attack", &nomalAttackEve::attack)
            .method("throwattack", &nomalAttackEve::throwattack)
            .method("Enterscene", &nomalAttackEve::Enterscene)
            .method("walkaudio", &nomalAttackEve::walkaudio);
    });
}

} // namespace

// The helpers above are local to this source file, so other code can reach them only through this
// function. A new helper must be called here to take effect.
void RegisterEnemyTypes() {
    RegisterEnemy();
    RegisterHazards();
}
