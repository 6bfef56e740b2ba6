/*
 * Keeps the fill amount within 0..1 and fits the rect to the sprite's size. The fill field is
 * registered directly, so a value can arrive without passing the setter, which is why the getter
 * clamps as well.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace eng {

float Image::fillAmount() const {
    // NaN is tested apart because comparisons with it are false, so a clamp built on them need not
    // catch it.
    return std::isnan(fillAmount_) ? 0.f : Mathf::Clamp01(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    const Sprite* s = sprite.get();
    if (!s) return;
    RectTransform& rt = rectTransform();
    // A stretched rect adds a share of its parent's size to sizeDelta, which would make it larger
    // than the sprite.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(s->size);
}

void Image::Register(TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillCenter", &Image::fillCenter)
        .field("preserveAspect", &Image::preserveAspect);
}

} // namespace eng
