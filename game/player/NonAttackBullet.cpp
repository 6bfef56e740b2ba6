/*
 * Moves a projectile along its own forward axis and removes it when it touches an object on the
 * scene layer or when the game is won. Update does the moving and OnTriggerEnter does the
 * bursting, and both end in the same Pool call, so a spawned object leaves play by one route.
 * Contacts with other layers fall through without effect.
 */
#include "game/player/NonAttackBullet.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"

using namespace eng;

void NonAttackBullet::Awake() {
    thisTF = &transform();
}

void NonAttackBullet::Update() {
    if (Data::self && Data::self->isGameWin) {
        // A won game clears bullets still in flight, and the return keeps this one from moving
        // again in the same frame.
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    // Space::Self makes the spawn rotation decide the direction. At MoveSpeed 15 and a deltaTime
    // of 0.02 the step is 0.3 units.
    transform().Translate(Vector3::forward() * (MoveSpeed * Tool::deltaTime), Space::Self);
}

void NonAttackBullet::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    // The activeInHierarchy test drops contacts reported for a bullet that is already inactive, so
    // one bullet does not burst twice.
    if (!d || other.gameObject().layer() != d->sceneLayer || !gameObject().activeInHierarchy()) return;
    if (d->objectPool && DestroyObj) d->objectPool->SetSpawn(DestroyObj, transform().position());
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && DeadAudioClip) s->SetPlayEffectAC(DeadAudioClip);
    Pool::SetRecycleOrDestroy(&gameObject());
}

void NonAttackBullet::Register(TypeBuilder<NonAttackBullet>& t) {
    t.field("DeadAudioClip", &NonAttackBullet::DeadAudioClip)
        .field("DestroyObj", &NonAttackBullet::DestroyObj)
        .field("MoveSpeed", &NonAttackBullet::MoveSpeed);
}
