#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace eng {

class RectTransform;

// Places the active children of its rect, anchored at its top left corner, inside the
// padding; the event system lays groups out at the start of each frame, parents first, and
// Canvas::ForceUpdateCanvases does it at once. Children keep their own sizes unless the
// group says otherwise.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions the children now.
    void SetLayoutNow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~LayoutGroup() override;

    static void Register(TypeBuilder<LayoutGroup>& t);

protected:
    virtual void Arrange(const Rect& area, const std::vector<RectTransform*>& children) = 0;
    // Places a child's rect with its top left corner at (x, y) down from the area's top left.
    static void Place(RectTransform& child, float x, float y, const Vector2& size);
    // 0, 0.5 or 1 across for left, centre and right alignment; the same down for upper to lower.
    float AlignX() const;
    float AlignY() const;
};

} // namespace eng
