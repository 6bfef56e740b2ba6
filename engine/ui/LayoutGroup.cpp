/*
 * Gathers a rect's active direct children, hands them with the padded area to the subclass's
 * Arrange, and turns the positions given to Place into anchors, sizes and anchored positions.
 * Layout positions run down from the top left while transforms have y up, so Place flips the sign.
 * Enabling registers the group with the event system and lays it out at once; disabling and
 * destruction unregister it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

void LayoutGroup::SetLayoutNow() {
    gameObject().EnsureRectTransform();
    auto& rt = static_cast<RectTransform&>(transform());
    std::vector<RectTransform*> children;
    // Tests the child's own active flag; children switched off or without a RectTransform are
    // skipped and take no space.
    for (Transform* c : rt.children())
        if (auto* r = dynamic_cast<RectTransform*>(c); r && r->gameObject().activeSelf()) children.push_back(r);
    const Rect full = RectTransformUtility::LocalRect(rt);
    // The area inside the padding, measured from the rect's top left corner.
    const Rect area(static_cast<float>(padding.left), static_cast<float>(padding.top),
                    full.width - static_cast<float>(padding.horizontal()),
                    full.height - static_cast<float>(padding.vertical()));
    Arrange(area, children);
}

void LayoutGroup::Place(RectTransform& child, float x, float y, const Vector2& size) {
    const Vector2 corner(0.f, 1.f);
    // Setters lay out the child's whole tree: touch only what changed.
    if (child.anchorMin() != corner) child.SetAnchorMin(corner);
    if (child.anchorMax() != corner) child.SetAnchorMax(corner);
    if (child.sizeDelta() != size) child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The anchored position is that of the pivot, so the pivot's distance from the child's top
    // left is added: a 100 by 40 child with a central pivot placed at (10, 20) gets (60, -40).
    const Vector2 pos(x + pivot.x * size.x, -(y + (1.f - pivot.y) * size.y));
    if (child.anchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

float LayoutGroup::AlignX() const {
    // Reads the alignment as a cell number in a three by three grid, row by row: 5 gives 5 % 3 =
    // 2, so 1 across, while AlignY gets 5 / 3 = 1, so 0.5 down.
    return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
}
float LayoutGroup::AlignY() const {
    return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
}

void LayoutGroup::Awake() {
    gameObject().EnsureRectTransform();
}

void LayoutGroup::OnEnable() {
    if (EventSystem* es = EventSystem::current()) es->AddLayoutGroup(*this);
    SetLayoutNow();
}

void LayoutGroup::OnDisable() {
    if (EventSystem* es = EventSystem::Find()) es->RemoveLayoutGroup(*this);
}

LayoutGroup::~LayoutGroup() {
    // Runs even when OnDisable has already removed the group, so RemoveLayoutGroup is also called
    // for groups no longer registered.
    if (EventSystem* es = EventSystem::Find()) es->RemoveLayoutGroup(*this);
}

void LayoutGroup::Register(TypeBuilder<LayoutGroup>& t) {
    t.base<Behaviour>().field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
}

} // namespace eng
