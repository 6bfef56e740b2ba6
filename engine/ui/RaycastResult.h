#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Graphic;

// One raycast target under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0; // of the canvas the target draws with
    int index = 0;        // place in the hit list, 0 on top
    Vector2 screenPosition;
    Vector3 worldPosition; // the point on the target's plane

    bool isValid() const { return gameObject.get() != nullptr; }
};

} // namespace eng
