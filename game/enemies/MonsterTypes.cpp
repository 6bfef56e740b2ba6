/*
 * Describes monster and bullet classes to TypeRegistry, each under a text name. Each registration
 * passes a lambda that fills a TypeBuilder: base names a parent class, whose own entries are then
 * not listed again, and field or method pairs a text name with a member pointer. The compiler
 * checks the pointers but not the strings, so a renamed member breaks the build while a mistyped
 * string passes unnoticed. RegisterMonsterTypes is the way in from outside, as the helpers are
 * local to this unit.
 */
#include "game/enemies/MonsterTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/Monster1.h"
#include "game/enemies/Monster1Balloon.h"
#include "game/enemies/Monster1_jiangluosan.h"
#include "game/enemies/Monster1_jump.h"
#include "game/enemies/Monster1_qiqiu.h"
#include "game/enemies/Monster1_qiqiuUpType.h"
#include "game/enemies/Monster2.h"
#include "game/enemies/Monster3.h"
#include "game/enemies/Monster4.h"
#include "game/enemies/Monster5.h"
#include "game/enemies/Monster6.h"
#include "game/enemies/Monster7.h"
#include "game/enemies/Monster7Bullet.h"
#include "game/enemies/Monster8.h"
#include "game/enemies/Monster8Bullet.h"
#include "game/enemies/Monster9.h"
#include "game/enemies/Monster9Bullet.h"
#include "game/enemies/MonsterBullet.h"

using namespace eng;

namespace {

// MonsterBullet goes first because the three numbered bullets name it as their base.
void RegisterBullets() {
    TypeRegistry::Register<MonsterBullet>("MonsterBullet", [](TypeBuilder<MonsterBullet>& t) {
        using B = MonsterBullet;
        // The targeting fields obj, targetDir and curang are listed although Aim rewrites them at
        // launch whenever it finds a target. The private flight clock is not listed and restarts
        // from 0 in OnEnable.
        t.field("attackspeed", &B::attackspeed)
            .field("attackhurtval", &B::attackhurtval)
            .field("attacksadd", &B::attacksadd)
            .field("attacktype", &B::attacktype)
            .field("lifeTime", &B::lifeTime)
            .field("obj", &B::obj)
            .field("targetDir", &B::targetDir)
            .field("curang", &B::curang);
    });
    TypeRegistry::Register<Monster7Bullet>("Monster7Bullet", [](TypeBuilder<Monster7Bullet>& t) {
        t.base<MonsterBullet>().field("flyAC", &Monster7Bullet::flyAC);
    });
    // Adds a sound and an impact pair to the inherited flight values; speed, damage and lifeTime
    // come through the base entry.
    TypeRegistry::Register<Monster8Bullet>("Monster8Bullet", [](TypeBuilder<Monster8Bullet>& t) {
        t.base<MonsterBullet>()
            .field("flyAC", &Monster8Bullet::flyAC)
            .field("bom", &Monster8Bullet::bom)
            .field("bomAC", &Monster8Bullet::bomAC);
    });
    // Only the effect is added, as this shot has no sound of its own.
    TypeRegistry::Register<Monster9Bullet>("Monster9Bullet", [](TypeBuilder<Monster9Bullet>& t) {
        t.base<MonsterBullet>().field("bom", &Monster9Bullet::bom);
    });
}

// Holds two branches: the walking types built on Monster1 and the balloon types built on
// Monster1Balloon. Each base is registered before the types that name it.
void RegisterMonster1() {
    // Pairs each enum name with its number, so the text "jump" stands for 3. A value added to the
    // enum needs its own pair here, and the spellings are part of the mapping, so they must not be
    // tidied on one side only.
    EnumTable<Monster1::MonsterType>::Set(
        {{"nomal", 0}, {"ballonUptype", 1}, {"ballonDowntype", 2}, {"jump", 3}, {"jiangluosan", 4}});
    TypeRegistry::Register<Monster1>("Monster1", [](TypeBuilder<Monster1>& t) {
        t.base<LandEnemy>()
            .field("Model", &Monster1::Model)
            .field("monstertype", &Monster1::monstertype)
            .field("zhuajieffect", &Monster1::zhuajieffect);
    });
    TypeRegistry::Register<Monster1_jump>("Monster1_jump", [](TypeBuilder<Monster1_jump>& t) {
        t.base<Monster1>()
            .field("toBornPos", &Monster1_jump::toBornPos)
            .field("jumpstime", &Monster1_jump::jumpstime)
            .field("jumpsheigh", &Monster1_jump::jumpsheigh);
    });
    // m_curheigh and isonland are listed next to the tuning values, so they can be reached by name
    // as well.
    TypeRegistry::Register<Monster1_jiangluosan>("Monster1_jiangluosan", [](TypeBuilder<Monster1_jiangluosan>& t) {
        using M = Monster1_jiangluosan;
        t.base<Monster1>()
            .field("jiangluosan", &M::jiangluosan)
            .field("movedownSpeed", &M::movedownSpeed)
            .field("jumpheigh", &M::jumpheigh)
            .field("speed", &M::speed)
            .field("m_curheigh", &M::m_curheigh)
            .field("isonland", &M::isonland);
    });
    // Derives from SkyEnemy and not from Monster1, so neither monstertype nor Model is available
    // on the balloon types.
    TypeRegistry::Register<Monster1Balloon>("Monster1Balloon", [](TypeBuilder<Monster1Balloon>& t) {
        using M = Monster1Balloon;
        t.base<SkyEnemy>()
            .field("skyidleheigh", &M::skyidleheigh)
            .field("falldownSpeed", &M::falldownSpeed)
            .field("ball", &M::ball)
            .field("ballbom", &M::ballbom)
            .field("m_curheigh", &M::m_curheigh)
            .field("speed", &M::speed)
            .field("isonland", &M::isonland)
            .field("qiqiuBOMaudioClip", &M::qiqiuBOMaudioClip);
    });
    // Inherits the balloon fields, such as ball and falldownSpeed, through Monster1Balloon; only
    // what concerns its own descent is added.
    TypeRegistry::Register<Monster1_qiqiu>("Monster1_qiqiu", [](TypeBuilder<Monster1_qiqiu>& t) {
        t.base<Monster1Balloon>()
            .field("bornheigh", &Monster1_qiqiu::bornheigh)
            .field("nowudiheigh", &Monster1_qiqiu::nowudiheigh)
            .field("movedownSpeed", &Monster1_qiqiu::movedownSpeed);
    });
    // The sibling of Monster1_qiqiu: both share the balloon base, but neither sees the other's
    // fields.
    TypeRegistry::Register<Monster1_qiqiuUpType>("Monster1_qiqiuUpType", [](TypeBuilder<Monster1_qiqiuUpType>& t) {
        t.base<Monster1Balloon>()
            .field("bornPos", &Monster1_qiqiuUpType::bornPos)
            .field("uptime", &Monster1_qiqiuUpType::uptime)
            .field("ismoveup", &Monster1_qiqiuUpType::ismoveup)
            .field("isfalldown", &Monster1_qiqiuUpType::isfalldown);
    });
}

// These five types all sit directly on LandEnemy, so their order among themselves does not matter.
void RegisterGroundMonsters() {
    // counttime is registered as a method, which ties its text name to the function. Renaming the
    // function alone keeps the old string valid, while changing the string breaks whoever looks it
    // up.
    TypeRegistry::Register<Monster2>("Monster2", [](TypeBuilder<Monster2>& t) {
        using M = Monster2;
        t.base<LandEnemy>()
            .field("counts", &M::counts)
            .field("bomeffect", &M::bomeffect)
            .field("bomdistance", &M::bomdistance)
            .field("daojishiAC", &M::daojishiAC)
            .field("bomAC", &M::bomAC)
            .field("dyingaudio", &M::dyingaudio)
            .method("counttime", &M::counttime);
    });
    // doDash is the second method exposed by name, and the same care applies to its string.
    TypeRegistry::Register<Monster3>("Monster3", [](TypeBuilder<Monster3>& t) {
        using M = Monster3;
        t.base<LandEnemy>()
            .field("dashspeed", &M::dashspeed)
            .field("dashhurt", &M::dashhurt)
            .field("roraeffect", &M::roraeffect)
            .field("roraAudio", &M::roraAudio)
            .method("doDash", &M::doDash);
    });
    // Monster4 and Monster5 add no entries but still need a registration of their own to be found
    // by name.
    TypeRegistry::Register<Monster4>("Monster4", [](TypeBuilder<Monster4>& t) { t.base<LandEnemy>(); });
    TypeRegistry::Register<Monster5>("Monster5", [](TypeBuilder<Monster5>& t) { t.base<LandEnemy>(); });
    TypeRegistry::Register<Monster6>("Monster6", [](TypeBuilder<Monster6>& t) {
        using M = Monster6;
        t.base<LandEnemy>()
            .field("attackmovespeed", &M::attackmovespeed)
            .field("body", &M::body)
            .field("entereffect", &M::entereffect)
            .field("dasheffect", &M::dasheffect)
            .field("yidongeffect", &M::yidongeffect)
            .field("enemymesh", &M::enemymesh)
            .field("walkaudio", &M::walkaudio)
            .field("jumpaudio", &M::jumpaudio);
    });
}

void RegisterSkyMonsters() {
    TypeRegistry::Register<Monster7>("Monster7", [](TypeBuilder<Monster7>& t) { t.base<SkyEnemy>(); });
    TypeRegistry::Register<Monster8>("Monster8", [](TypeBuilder<Monster8>& t) { t.base<SkyEnemy>(); });
    // The isentered flag of Monster9 is left out, so it cannot be reached through the registered
    // fields.
    TypeRegistry::Register<Monster9>("Monster9", [](TypeBuilder<Monster9>& t) {
        t.base<SkyEnemy>()
            .field("enemymesh", &Monster9::enemymesh)
            .field("body", &Monster9::body)
            .field("enteraudio", &Monster9::enteraudio);
    });
}

} // namespace

// The four calls can run in any order: a base that is registered here always sits in the same
// helper as the types derived from it.
void RegisterMonsterTypes() {
    RegisterBullets();
    RegisterMonster1();
    RegisterGroundMonsters();
    RegisterSkyMonsters();
}
