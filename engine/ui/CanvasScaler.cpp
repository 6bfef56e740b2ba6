/*
 * Turns a screen size into a canvas scale factor by one of three modes, and has the Canvas on the
 * same object lay itself out at once when the component is switched on or off. ComputeScaleFactor
 * stores nothing, so a changed field takes effect at the next layout that asks for the factor.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor > 0.f ? scaleFactor : 1.f;
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.f ? Screen::dpi() : fallbackScreenDPI;
        return defaultSpriteDPI > 0.f ? dpi / defaultSpriteDPI : 1.f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // The negated comparisons also catch NaN; a zero size would otherwise reach the division or
    // log2 below.
    if (!(referenceResolution.x > 0.f) || !(referenceResolution.y > 0.f) || !(w > 0.f) || !(h > 0.f)) return 1.f;
    const float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        // The smaller ratio keeps the whole reference area on screen: 1920x540 against 960x540
        // gives min(2, 1) = 1.
        return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
        return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space keeps a half match fair between widening and narrowing screens.
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 2 and 1 with t = 0.5 give 2^0.5, about 1.41, where a linear blend would give 1.5.
    return std::exp2(std::log2(sx) * (1.f - t) + std::log2(sy) * t);
}

void CanvasScaler::Relayout() {
    if (auto* c = GetComponent<Canvas>()) c->UpdateLayout();
}

void CanvasScaler::OnEnable() {
    Relayout();
}
void CanvasScaler::OnDisable() {
    Relayout();
}

void CanvasScaler::Register(TypeBuilder<CanvasScaler>& t) {
    t.base<Behaviour>()
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

} // namespace eng
