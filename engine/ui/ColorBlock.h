#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace eng {

// The tints of a selectable's target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    static void Register(TypeBuilder<ColorBlock>& t);
};

} // namespace eng
