/*
 * Keeps a graphic in the event system's registry while it is enabled: enabling adds it, and
 * disabling or destruction takes it out. The rect transform it relies on is ensured at Awake and
 * again on access.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {

RectTransform& Graphic::rectTransform() const {
    // Ensured on each call, so the cast below holds even before Awake has run.
    gameObject().EnsureRectTransform();
    return static_cast<RectTransform&>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    gameObject().EnsureRectTransform();
}

void Graphic::OnEnable() {
    if (EventSystem* es = EventSystem::current()) es->AddGraphic(*this);
}

void Graphic::OnDisable() {
    if (EventSystem* es = EventSystem::Find()) es->RemoveGraphic(*this);
}

// A graphic whose registryIndex_ is still at its initial -1 skips the event system lookup.
Graphic::~Graphic() {
    // Normally gone already through OnDisable; this covers removal without it.
    if (registryIndex_ >= 0)
        if (EventSystem* es = EventSystem::Find()) es->RemoveGraphic(*this);
}

void Graphic::Register(TypeBuilder<Graphic>& t) {
    t.base<Behaviour>().field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace eng
