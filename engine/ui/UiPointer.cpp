/*
 * Simulates taps on UI objects by feeding touches into the input queue. A path is resolved to an
 * object, its rect's centre is projected to screen coordinates, and a touch down and up are queued
 * there. Failed lookups log a warning and queue nothing.
 */
#include "engine/ui/UiPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Vector2 UiPointer::ScreenCenterOf(const RectTransform& rect) {
    // Canvases are updated first, so the centre is measured on current transforms.
    Canvas::ForceUpdateCanvases();
    // The rect's centre is used because the transform's origin is its pivot: a 100 by 40 rect
    // pivoted at (0, 0) has its centre at (50, 20).
    const Vector2 c = RectTransformUtility::LocalRect(rect).center();
    return RectTransformUtility::WorldToScreenPoint(rect.TransformPoint(Vector3(c.x, c.y, 0.f)));
}

GameObject* UiPointer::FindPath(std::string_view path) {
    return GameObject::Find(path);
}

std::optional<Vector2> UiPointer::ScreenCenterOf(std::string_view path) {
    GameObject* go = FindPath(path);
    if (!go) {
        Log::Warning("UiPointer: no active object at \"", path, "\"");
        return std::nullopt;
    }
    // The pointer form of dynamic_cast yields null for a plain Transform, which is how non-UI
    // objects are told apart.
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    if (!rt) {
        Log::Warning("UiPointer: \"", path, "\" is not a UI object");
        return std::nullopt;
    }
    return ScreenCenterOf(*rt);
}

// Down must be queued before up, with the same finger id, for the pair to form one tap.
void UiPointer::Tap(const Vector2& screenPoint, int fingerId) {
    InputQueue& q = Input::Feed();
    q.TouchDown(fingerId, screenPoint);
    q.TouchUp(fingerId, screenPoint);
}

// True means the touches were queued, not that a widget reacted to them.
bool UiPointer::TapPath(std::string_view path, int fingerId) {
    auto p = ScreenCenterOf(path);
    if (!p) return false;
    Tap(*p, fingerId);
    return true;
}

} // namespace eng
