/*
 * Update moves through three phases: a climb at StartFlySpeed, a hover near tempFlyHigh, and a
 * straight flight at EndFlySpeed. SetTarget may arrive during the climb or the hover, but the turn
 * starts only at the apex. The end of the turning tween sets isRotate, which begins the last
 * phase. The static Index is shared by all missiles, so that a volley plays its explosion sound
 * once.
 */
#include "game/player/T3Missile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"

#include <cmath>

using namespace eng;

int T3Missile::Index = 0;

void T3Missile::Awake() {
    MyTF = &transform();
}

void T3Missile::OnEnable() {
    isFindTarget = false;
    isRotate = false;
    isSetTarget = false;
    // The apex is relative to the height at this moment, so the missile has to be in position
    // before it is enabled.
    tempFlyHigh = transform().position().y + FlyHeight;
}

void T3Missile::SetTarget(Vector3 target, int) {
    TargetPos = target;
    isSetTarget = true;
    // Every assignment clears the count, so the first hit after the volley's targets are handed
    // out can be heard.
    Index = 0;
}

void T3Missile::Update() {
    Transform& t = transform();
    if (!Biont::IsInCameraView(t.position())) Pool::SetRecycleOrDestroy(&gameObject());
    // Tested before the height, or the missile would stall near the apex and use the climbing
    // speed elsewhere.
    if (isRotate) {
        t.Translate(Vector3(0.f, 0.f, EndFlySpeed * Tool::deltaTime), Space::Self);
        return;
    }
    // The climb follows the missile's own forward axis. From y 0 with FlyHeight 4 it stops once y
    // reaches about 3.5.
    if (std::fabs(t.position().y - tempFlyHigh) > 0.5f) {
        t.Translate(Vector3(0.f, 0.f, StartFlySpeed * Tool::deltaTime), Space::Self);
        return;
    }
    if (isSetTarget && !isFindTarget) {
        // Set once so that later hover frames do not start the tween again.
        isFindTarget = true;
        const Vector3 to = TargetPos - t.position();
        const float a = Vector3::Angle(Vector3::forward(), to);
        // Positive X pitches the nose down. A target 3 below and 4 ahead gives about 37 degrees,
        // and one 3 below and 4 behind about 143, so targets behind are reached by pitch alone.
        const Vector3 goal(TargetPos.y >= t.position().y ? -a : a, 0.f, 0.f);
        // The tween may outlast the missile, so the callback goes through a Ref and not a raw
        // this.
        Ref<T3Missile> me(this);
        Tweens::Rotate(t, goal, rotateTm).OnComplete([me] {
            if (T3Missile* m = me.get()) m->isRotate = true;
        });
    }
}

void T3Missile::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    // Further contacts after the missile has been recycled must not leave a second explosion.
    if (!d || !gameObject().activeInHierarchy()) return;
    const int layer = other.gameObject().layer();
    if (layer != d->sceneLayer && layer != d->enemyLayer) return;
    if (DeadEffect && d->objectPool) d->objectPool->SetSpawn(DeadEffect, transform().position());
    Pool::SetRecycleOrDestroy(&gameObject());
    if (DeadAudioClip && Index <= 0) {
        ++Index;
        if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
    }
}
