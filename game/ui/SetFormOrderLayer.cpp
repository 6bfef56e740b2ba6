/*
 * Gives the renderers found under each listed canvas that canvas's sorting order plus one,
 * inactive ones included, so a canvas at 10 puts them at 11; entries with no canvas on their own
 * object are skipped.
 */
#include "game/ui/SetFormOrderLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

using namespace eng;

void SetFormOrderLayer::Awake() {
    for (const auto& ref : pref) {
        Transform* t = ref.get();
        if (!t) continue;
        Canvas* canvas = t->gameObject().GetComponent<Canvas>();
        if (!canvas) continue;
        for (Renderer* r : t->gameObject().GetComponentsInChildren<Renderer>(true))
            r->sortingOrder = canvas->sortingOrder + 1;
    }
}

void SetFormOrderLayer::Register(eng::TypeBuilder<SetFormOrderLayer>& t) {
    t.field("pref", &SetFormOrderLayer::pref);
}
