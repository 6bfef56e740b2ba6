#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class ChangeMaterialOffest;

// Parallax: scrolls the background texture on its object while both the camera and the tank move, in the
// camera's direction, and stops it as soon as either stands still. The scroller is told only of changes.
class BgMoveWithPlayer : public eng::Behaviour {
public:
    eng::Ref<ChangeMaterialOffest> changeMaterialOffest;
    float BgMoveZ = 0.05f;
    float moveZ = 0.f;
    float moveY = 0.f;
    float oriMZ = 0.f;
    float oriMY = 0.f;

    void Awake() override;
    void Update() override;

    static void Register(eng::TypeBuilder<BgMoveWithPlayer>& t);
};
