#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Collider;
}

// On an endless road piece: the first vehicle of the player to drive in asks for the next piece.
class RoadCreatTrigger : public eng::Behaviour {
public:
    // Fired; cleared by the endless run when the piece is laid again.
    bool isTrigger = false;

    void OnTriggerEnter(eng::Collider& other) override;

    static void Register(eng::TypeBuilder<RoadCreatTrigger>& t);
};
