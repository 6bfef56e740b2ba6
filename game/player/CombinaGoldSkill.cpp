/*
 * Runs a projectile through three stages held in index: 0 flies forward, 1 waits in place, 2 dives
 * until a ray finds the ground. OnEnable resets the stage and its timers, so an object taken from
 * the pool again starts afresh. A separate life timer runs through all the stages and recycles the
 * object if no ground is met.
 */
#include "game/player/CombinaGoldSkill.h"

#include "engine/content/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"

using namespace eng;

void CombinaGoldSkill::Awake() {
    myTF = &transform();
}

void CombinaGoldSkill::OnEnable() {
    // With the defaults of 0.4 and 0.1 the flight lasts 0.3 to 0.5 seconds, so copies fired
    // together don't stop together.
    curFirstStageTime = firstStageTime + Random::Range(-firstStageVolatilityTM, firstStageVolatilityTM);
    index = 0;
    if (GameObject* b = effectBomb.get()) b->SetActive(false);
    curStayTime = stayTime;
    curLiveTime = liveTime;
}

void CombinaGoldSkill::Update() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    if (index == 0) {
        curFirstStageTime -= dt;
        t.Translate(Vector3::forward() * (moveSpeed * dt), Space::Self);
        if (curFirstStageTime <= 0.f) index = 1;
    } else if (index == 1) {
        curStayTime -= dt;
        if (curStayTime <= 0.f) {
            index = 2;
            if (GameObject* b = effectBomb.get()) b->SetActive(true);
            // The pitch is a whole number of degrees around 90; setting yaw and roll to 0 drops
            // the heading of the first flight.
            t.SetEulerAngles(Vector3(static_cast<float>(Random::Range(70, 110)), 0.f, 0.f));
        }
    } else {
        t.Translate(Vector3::forward() * (moveLastSpeed * dt), Space::Self);
        Data* d = Data::self;
        RaycastHit hit;
        // The ray points down in world space, not along the dive, and is 10 units long.
        if (d && Physics::Raycast(t.position(), Vector3::down(), hit, 10.f, d->sceneLayerMask)) {
            if (d->objectPool && effectDestroy) d->objectPool->SetSpawn(effectDestroy, hit.point);
            Pool::SetRecycleOrDestroy(&gameObject());
            // Leaves before the life timer, so the object isn't recycled twice in one frame.
            return;
        }
    }
    curLiveTime -= dt;
    if (curLiveTime < 0.f) Pool::SetRecycleOrDestroy(&gameObject());
}

void CombinaGoldSkill::Register(TypeBuilder<CombinaGoldSkill>& t) {
    using C = CombinaGoldSkill;
    t.field("firstStageTime", &C::firstStageTime)
        .field("firstStageVolatilityTM", &C::firstStageVolatilityTM)
        .field("stayTime", &C::stayTime)
        .field("moveSpeed", &C::moveSpeed)
        .field("moveLastSpeed", &C::moveLastSpeed)
        .field("liveTime", &C::liveTime)
        .field("effectBomb", &C::effectBomb)
        .field("effectDestroy", &C::effectDestroy);
}
