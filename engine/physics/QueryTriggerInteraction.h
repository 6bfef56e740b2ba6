#pragma once

namespace eng {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // Physics::queriesHitTriggers(), true unless changed
    Ignore,
    Collide,
};

} // namespace eng
