/*
 * Works out a sorting order, writes it to the canvas and renderer on this object, then copies the
 * result to the renderers found below. SetOrderInLayer looks up missing references itself, so it
 * can run again later to follow a reference canvas whose order has changed.
 */
#include "game/ui/SetOrderLayer.h"

#include "engine/core/TypeBuilder.h"

using namespace eng;

void SetOrderLayer::Awake() {
    mCanvas = GetComponent<Canvas>();
    mRenderer = GetComponent<Renderer>();
    if (GameObject* base = baseInObj.get()) baseCanvas = base->GetComponent<Canvas>();
    SetOrderInLayer();
}

void SetOrderLayer::SetOrderInLayer() {
    // A panel may order this one before its object has first been shown and woken.
    if (!mCanvas) mCanvas = GetComponent<Canvas>();
    if (!mRenderer) mRenderer = GetComponent<Renderer>();
    if (!baseCanvas)
        if (GameObject* base = baseInObj.get()) baseCanvas = base->GetComponent<Canvas>();
    Canvas* canvas = mCanvas.get();
    Renderer* renderer = mRenderer.get();
    auto apply = [&](int order) {
        if (canvas) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = order;
        }
        if (renderer) renderer->sortingOrder = order;
    };
    if (beSet) apply(layerIndex);
    // Runs after the fixed order so that it overwrites it: a base at 20 with layerIndex 3 gives
    // 23. Without a base canvas the earlier order stays.
    if (beBaseInObj)
        if (Canvas* base = baseCanvas.get()) apply(base->sortingOrder + layerIndex);

    if (!canvas && !renderer) return;
    // Read back rather than taken from apply, so with neither flag set the renderers below still
    // get the order this object already had.
    const int order = canvas ? canvas->sortingOrder : renderer->sortingOrder;
    for (Renderer* r : GetComponentsInChildren<Renderer>(true))
        r->sortingOrder = order;
}

void SetOrderLayer::Register(eng::TypeBuilder<SetOrderLayer>& t) {
    t.field("beSet", &SetOrderLayer::beSet)
        .field("beBaseInObj", &SetOrderLayer::beBaseInObj)
        .field("baseInObj", &SetOrderLayer::baseInObj)
        .field("layerIndex", &SetOrderLayer::layerIndex);
}
