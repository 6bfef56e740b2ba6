/*
 * Poses the gun and runs the control skill. DoControlSkill puts the plane in standby, schedules
 * skilleffectend and spawns the effect at a view corner, while doeffect separately spawns a pooled
 * effect near the body.
 */
#include "game/player/FollowC4.h"

#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

#include <array>

using namespace eng;

void FollowC4::fixgunanglebystand() {
    SetGunEuler(Vector3(0.f, 90.f, 0.f));
}

void FollowC4::fixattackgunangle() {
    SetGunEuler(Vector3(0.f, 90.f, ang + 90.f));
}

void FollowC4::DoControlSkill() {
    playtalkAudio();
    SetState(StateEnum::Stand);
    isstandby = true;
    Invoke("skilleffectend", contrlskillcanmovetime);
    const std::array<Vector3, 4> c = CameraMgr::self ? CameraMgr::self->getCornersPos() : std::array<Vector3, 4>{};
    Player* tank = Player::self;
    // Standby and the timed skilleffectend are already set here, so a missing tank drops only the
    // effect.
    if (!tank) return;
    const bool right = tank->isLookRight;
    const float z = right ? c[0].z + 10.f : c[1].z - 10.f;
    // The height is midway between corners 0 and 3: with y values of 8 and 2 it is (8 - 2) * 0.5 +
    // 2 = 5.
    SpawnSkillEffect(Vector3(c[0].x, (c[0].y - c[3].y) * 0.5f + c[3].y, z), right);
    skilleffectbegin();
}

void FollowC4::doeffect() {
    Data* d = Data::self;
    if (!Player::self || !d || !d->objectPool || !skilleffect) return;
    const float yArea = CameraMgr::self ? CameraMgr::self->TheCameraYArea : 0.f;
    float r = thisCapsuleCollider ? thisCapsuleCollider->radius : 0.f;
    // The z offset takes the sign of the facing, so the effect appears on the side the plane looks
    // toward.
    if (istoLeft) r = -r;
    const Vector3 body = jishenTF ? jishenTF->position() : transform().position();
    GameObject* e =
        d->objectPool->SetSpawn(skilleffect, body + Vector3(0.f, yArea * -0.1f, r), SkillEffectRotation(!istoLeft));
    if (e) e->SetActive(true);
}
