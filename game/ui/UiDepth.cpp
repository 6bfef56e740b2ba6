/*
 * Hands out sorting orders in steps of three, so a panel's canvas and its renderers fit below the
 * next panel. Panels being shown reach SetPanelDepthOrder through self, while Awake handles the
 * fixed list in panelRTFs. Both routes write plain sorting orders, so the last write to a canvas
 * or renderer wins.
 */
#include "game/ui/UiDepth.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SetOrderLayer.h"

using namespace eng;

// Every canvas of the engine takes pointer events: there is no raycaster component to add to a panel.

UiDepth* UiDepth::self = nullptr;

void UiDepth::Awake() {
    self = this;
    if (beChangeRaycastTarget) SetRaycastTarget();
    // With both flags set, the second call wins: it renumbers the canvases by index and then their
    // renderers again.
    if (beDepthPanelInItem) DepthPanel(true);
    if (beDepthPanelAll) DepthPanel(false);
}

void UiDepth::OnDestroy() {
    // The test keeps an older instance from clearing the pointer after a newer one has woken.
    if (self == this) self = nullptr;
}

void UiDepth::SetPanelDepthOrder(GameObject* obj) {
    if (!obj) return;
    PanelDepthOrder += 1;
    // From a count of 0, the first panel gets canvas order 3 and renderer order 4, the second 6
    // and 7.
    const int order = 3 * PanelDepthOrder;
    if (Canvas* canvas = obj->GetComponent<Canvas>()) {
        // A panel is a canvas nested in the UI canvas: it draws at its own order only when it overrides.
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
    const auto renderers = obj->GetComponentsInChildren<Renderer>(true);
    for (Renderer* r : renderers)
        r->sortingOrder = order + 1;
    // Then the layer rules, so the renderers below a rule keep the order it gives them.
    for (Renderer* r : renderers)
        if (SetOrderLayer* layer = r->gameObject().GetComponent<SetOrderLayer>()) layer->SetOrderInLayer();
}

void UiDepth::DepthPanel(bool beChildren) {
    for (size_t i = 0; i < panelRTFs.size(); ++i) {
        RectTransform* rtf = panelRTFs[i].get();
        if (!rtf) continue;
        Canvas* canvas = rtf->gameObject().GetComponent<Canvas>();
        if (!canvas) continue;
        if (!beChildren) {
            canvas->overrideSorting = true;
            // The index counts skipped entries too: the panel at index 2 gets canvas 6 and
            // renderers 7 even if index 1 is empty.
            canvas->sortingOrder = 3 * static_cast<int>(i);
        }
        const int order = canvas->sortingOrder + 1;
        for (Renderer* r : rtf->gameObject().GetComponentsInChildren<Renderer>(true))
            r->sortingOrder = order;
        RecordRenderOrder(rtf, order);
    }
}

void UiDepth::RecordRenderOrder(RectTransform* rtf, int order) {
    // Overwrites an existing entry, so a second DepthPanel run still leaves one entry per panel.
    for (auto& [key, value] : panelRenderOrderDic)
        if (key.get() == rtf) {
            value = order;
            return;
        }
    panelRenderOrderDic.emplace_back(rtf, order);
}

void UiDepth::SetRaycastTarget() {
    for (const auto& rtf : panelRTFs)
        if (RectTransform* t = rtf.get()) ChangeRaycastTarget(t);
}

void UiDepth::ChangeRaycastTarget(Transform* obj) {
    if (!obj) return;
    for (Transform* c : obj->children()) {
        GameObject& go = c->gameObject();
        // Skips the whole subtree, so pictures inside these controls keep their setting as well.
        if (go.GetComponent<Toggle>() || go.GetComponent<Slider>() || go.GetComponent<InputField>() ||
            go.GetComponent<ScrollRect>())
            continue;
        // A button's own picture is its hit area and stays a target; its children are still
        // visited, so a label below it stops being one.
        const bool button = go.GetComponent<Button>() != nullptr;
        if (Text* text = go.GetComponent<Text>()) text->raycastTarget = false;
        if (Image* image = go.GetComponent<Image>(); image && !button) image->raycastTarget = false;
        if (RawImage* raw = go.GetComponent<RawImage>(); raw && !button) raw->raycastTarget = false;
        ChangeRaycastTarget(c);
    }
}

void UiDepth::Register(eng::TypeBuilder<UiDepth>& t) {
    t.field("beChangeRaycastTarget", &UiDepth::beChangeRaycastTarget)
        .field("beDepthPanelInItem", &UiDepth::beDepthPanelInItem)
        .field("beDepthPanelAll", &UiDepth::beDepthPanelAll)
        .field("panelRTFs", &UiDepth::panelRTFs);
}
