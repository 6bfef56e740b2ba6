#include "game/enemies/MonsterTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/Monster7Bullet.h"
#include "game/enemies/Monster8Bullet.h"
#include "game/enemies/Monster9Bullet.h"
#include "game/enemies/MonsterBullet.h"

using namespace eng;

namespace {

void RegisterBullets() {
    TypeRegistry::Register<MonsterBullet>("MonsterBullet", [](TypeBuilder<MonsterBullet>& t) {
        using B = MonsterBullet;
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
    TypeRegistry::Register<Monster8Bullet>("Monster8Bullet", [](TypeBuilder<Monster8Bullet>& t) {
        t.base<MonsterBullet>()
            .field("flyAC", &Monster8Bullet::flyAC)
            .field("bom", &Monster8Bullet::bom)
            .field("bomAC", &Monster8Bullet::bomAC);
    });
    TypeRegistry::Register<Monster9Bullet>("Monster9Bullet", [](TypeBuilder<Monster9Bullet>& t) {
        t.base<MonsterBullet>().field("bom", &Monster9Bullet::bom);
    });
}

} // namespace

void RegisterMonsterTypes() {
    RegisterBullets();
}
