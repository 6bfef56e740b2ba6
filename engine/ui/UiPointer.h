#pragma once
#include "engine/math/Vector2.h"

#include <optional>
#include <string_view>

namespace eng {

class GameObject;
class RectTransform;

// Pointing at UI from code: the program's script runner and the tests tap objects by path.
class UiPointer {
public:
    // The screen point at the centre of a rect of a screen-space canvas (canvases are laid out
    // first, so a canvas made this frame counts).
    static Vector2 ScreenCenterOf(const RectTransform& rect);
    // An active object by path "Root/Child/..." (or a name), as GameObject::Find.
    static GameObject* FindPath(std::string_view path);
    // The centre of the object at the path; empty (logged) when there is none or it has no rect.
    static std::optional<Vector2> ScreenCenterOf(std::string_view path);

    // Queues a finger touching and lifting at a point: down in the next frame, up in the one after.
    static void Tap(const Vector2& screenPoint, int fingerId = 0);
    // Taps the centre of the object at the path; false (logged) when it cannot be found.
    static bool TapPath(std::string_view path, int fingerId = 0);
};

} // namespace eng
