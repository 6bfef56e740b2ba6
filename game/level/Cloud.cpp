/*
 * Drifts each cloud along z every frame and wraps it between two points given in viewport x.
 * Nothing moves while there is no tank.
 */
#include "game/level/Cloud.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

using namespace eng;

// curSpeed is left out as running state; it starts at 0 and Move fills it.
void CloudMoveClass::Register(TypeBuilder<CloudMoveClass>& t) {
    t.field("cloudObj", &CloudMoveClass::cloudObj)
        .field("originalSpeed", &CloudMoveClass::originalSpeed)
        .field("acceleration", &CloudMoveClass::acceleration)
        .field("fromPosInScreen", &CloudMoveClass::fromPosInScreen)
        .field("toPosInScreen", &CloudMoveClass::toPosInScreen)
        .field("direction", &CloudMoveClass::direction);
}

void Cloud::Register(TypeBuilder<Cloud>& t) {
    t.field("cloudData", &Cloud::cloudData);
}

void Cloud::Update() {
    if (!Player::self) return;
    for (CloudMoveClass& c : cloudData)
        Move(c);
}

void Cloud::Move(CloudMoveClass& c) {
    GameObject* obj = c.cloudObj.get();
    if (!obj) return;
    if (c.curSpeed == 0.f) c.curSpeed = c.originalSpeed;
    Transform& tf = obj->transform();
    const float camMove = CameraMgr::self ? CameraMgr::self->curMoveV3.z : 0.f;
    Vector3 p = tf.position();
    // With speed 2, a step of 0.5 and camera motion 0.25, the cloud gains 0.75.
    p.z += c.direction * c.curSpeed * Tool::deltaTime - camMove;
    c.curSpeed += c.acceleration * Tool::deltaTime;

    if (Camera* cam = Camera::main()) {
        // The view runs along x, so this distance places the wrap points at the cloud's own depth.
        const float depth = cam->transform().position().x - p.x;
        const float toZ = cam->ViewportToWorldPoint(Vector3(c.toPosInScreen, 0.5f, depth)).z;
        const float fromZ = cam->ViewportToWorldPoint(Vector3(c.fromPosInScreen, 0.5f, depth)).z;
        if (c.direction == 1.f && p.z >= toZ) {
            p.z = fromZ;
            c.curSpeed = c.originalSpeed;
        } else if (c.direction == -1.f && p.z <= fromZ) {
            // Moving backwards, the two points swap roles. The speed restarts too, or acceleration
            // would build up over crossings.
            p.z = toZ;
            c.curSpeed = c.originalSpeed;
        }
    }
    tf.SetPosition(p);
}
