#include "game/enemies/Banana.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

void Banana::Awake() {
    if (!tf) tf = &transform();
}

void Banana::OnEnable() {
    const Player* tank = Player::self;
    if (!tank) return;
    const float z = transform().position().z;
    const float tz = tank->transform().position().z;
    if (z < tz)
        attackspeed = std::fabs(attackspeed);
    else if (z > tz)
        attackspeed = -std::fabs(attackspeed);
}

void Banana::Update() {
    Transform& t = transform();
    Tool::SetPositionZ(&t, t.position().z + attackspeed * 10.f * Tool::deltaTime);
    t.Rotate(Vector3::right(), rotatespeed * 100.f * Tool::deltaTime, Space::Self);
    Player* tank = Player::self;
    if (!Enemy::IsAlive(tank) || !ColliderPlayer()) return;
    tank->SetReceiveAttack(Enemy::LevelValue(attackhurtval, attacksadd), Vector3::zero(), false, attacktype, 0.f,
                           HurtEffectType::Normal);
    if (Data* d = Data::self; d && d->objectPool && bananaeffect)
        d->objectPool->SetSpawn(bananaeffect, t.position(), Quaternion::identity(), nullptr, true);
    Pool::SetRecycleOrDestroy(&gameObject());
    if (audio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(audio);
}

bool Banana::ColliderPlayer() {
    const Player* tank = Player::self;
    if (!tank) return false;
    const float z = transform().position().z;
    const float tz = tank->transform().position().z;
    return (attackspeed < 0.f && tz >= z) || (attackspeed > 0.f && tz <= z);
}
