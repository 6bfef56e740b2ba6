/*
 * Sizes and places root canvases to fill the screen, and answers which canvas decides scale,
 * render mode and sorting for a nested one. Those answers come from climbing the parents at each
 * call, so they follow reparenting without a cache. Canvases join the event system's list when
 * enabled and leave it when disabled or destroyed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace eng {

namespace {
// Starts at the parent, so a canvas never finds itself; the nearest one above wins.
Canvas* CanvasAbove(const Transform& t) {
    for (Transform* p = t.parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}
} // namespace

RectTransform& Canvas::rectTransform() const {
    gameObject().EnsureRectTransform();
    return static_cast<RectTransform&>(transform());
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Canvas* c = CanvasAbove(transform()); c; c = CanvasAbove(c->transform()))
        root = c;
    return root;
}

// Climbs until a canvas overrides sorting or none is left above, so without any override the
// root's sortingOrder applies.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* up = CanvasAbove(c->transform());
        if (!up) break;
        c = up;
    }
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    return sortingCanvas()->sortingOrder;
}

RenderMode Canvas::effectiveRenderMode() const {
    return rootCanvas()->renderMode;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(factor > 0.f) || !std::isfinite(factor)) return;
    manualScale_ = factor;
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    // Nested and world space canvases keep the transform they were given.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = manualScale_;
    // An enabled scaler wins over the manual factor, which is kept and applies again once the
    // scaler is off.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        s = scaler->ComputeScaleFactor(w, h);
    if (!(s > 0.f) || !std::isfinite(s)) s = 1.f;
    scaleFactor_ = s;

    // The rect is measured in canvas units and scaled back up: 1920 by 1080 at a factor of 2 gives
    // a size of 960 by 540 with scale 2.
    RectTransform& rt = rectTransform();
    // Each setter lays out the whole tree below, so touch only what changed.
    const Vector2 size(w / s, h / s);
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot(Vector2(0.5f, 0.5f));
    if (rt.localRotation() != Quaternion::identity()) rt.SetLocalRotation(Quaternion::identity());
    Vector3 scale(s, s, s);
    if (Transform* parent = rt.parent()) {
        const Vector3 ps = parent->lossyScale();
        // Dividing by the parent's scale makes the world scale come out as s: a factor of 2 under
        // a parent scaled by 4 needs 0.5. A zero parent axis can't be divided by and takes s
        // itself.
        scale = Vector3(ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s);
    }
    if (!Near(rt.localScale(), scale)) rt.SetLocalScale(scale);
    // The pivot was set to the middle above, so placing it at half the screen size centres the
    // rect.
    const Vector3 centre(w * 0.5f, h * 0.5f, 0.f);
    if (!Near(rt.position(), centre)) rt.SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    if (EventSystem* es = EventSystem::Find()) es->UpdateCanvasLayouts();
}

void Canvas::Awake() {
    gameObject().EnsureRectTransform();
    if (EventSystem* es = EventSystem::current()) creation_ = es->NextCanvasOrder();
}

void Canvas::OnEnable() {
    if (EventSystem* es = EventSystem::current()) es->AddCanvas(*this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (EventSystem* es = EventSystem::Find()) es->RemoveCanvas(*this);
}

Canvas::~Canvas() {
    // Usually OnDisable has removed the canvas already, so RemoveCanvas has to accept one it no
    // longer holds.
    if (EventSystem* es = EventSystem::Find()) es->RemoveCanvas(*this);
}

void Canvas::Register(TypeBuilder<Canvas>& t) {
    t.base<Behaviour>()
        .field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("pixelPerfect", &Canvas::pixelPerfect);
}

} // namespace eng
