#include "game/enemies/feiting.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/Enemy.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

using namespace eng;

void feiting::Awake() {
    if (!myTF) myTF = &transform();
}

void feiting::OnEnable() {
    isfaceRight = false;
    throwednum = 0;
    isthrowed = false;
    bornpoint = transform().position();
    Tool::SetPositionY(&transform(), bornpoint.y + flyheight);
    selfRotation = transform().localRotation();
    turnbody();
}

void feiting::Update() {
    transform().Translate(Vector3(0.f, 0.f, -speed * Tool::deltaTime), Space::Self);
    CameraMgr* cam = CameraMgr::self;
    if (!cam) return;
    if (const Transform* drop = throwpoint.get(); drop && !isthrowed && cam->IsInCameraView(drop->position())) {
        isthrowed = true;
        ThrowMonsters();
    }
    if (const Transform* rear = tail.get()) {
        const auto corners = cam->getCornersPos();
        const float z = rear->position().z;
        if ((!isfaceRight && z < corners[0].z) || (isfaceRight && z > corners[1].z))
            Pool::SetRecycleOrDestroy(&gameObject());
    }
}

void feiting::turnbody() {
    Player* tank = Player::self;
    if (!Enemy::IsLockFight() || !tank) return;
    Transform& tf = transform();
    if (tank->transform().position().z <= tf.position().z) {
        if (isfaceRight) tf.SetLocalRotation(selfRotation);
        isfaceRight = false;
    } else if (!isfaceRight) {
        tf.Rotate(Vector3::up(), 180.f, Space::World);
        isfaceRight = true;
    }
}

void feiting::ThrowMonsters() {
    if (!ChapterMgr::self || !ChapterMgr::self->GameStart) return;
    Data* d = Data::self;
    const Transform* drop = throwpoint.get();
    if (monsters && drop && d && d->objectPool && throwednum < monsternum) {
        ++throwednum;
        d->objectPool->SetSpawn(monsters, drop->position(), Quaternion::identity(), nullptr, true);
        if (gameObject().activeInHierarchy()) Invoke("ThrowMonsters", throwtime);
        return;
    }
    throwednum = 0;
}
