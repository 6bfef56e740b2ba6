/*
 * Sets a new deadline each time the object is enabled and hands the object to Pool on the first
 * frame at or past it, so a reused object gets its full delay again.
 */
#include "game/core/DelayRecycleOrDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Pool.h"

using namespace eng;

namespace Quenby::Pooling {

void DelayRecycleOrDestroy::OnEnable() {
    curDelayTime = Time::time() + delayTime;
}

void DelayRecycleOrDestroy::Update() {
    if (Time::time() >= curDelayTime) Pool::SetRecycleOrDestroy(&gameObject());
}

void DelayRecycleOrDestroy::Register(TypeBuilder<DelayRecycleOrDestroy>& t) {
    t.field("delayTime", &DelayRecycleOrDestroy::delayTime);
}

} // namespace Quenby::Pooling
