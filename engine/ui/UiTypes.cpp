/*
 * Makes the UI types known to the engine: the names and numbers of their enums, the types
 * themselves, and the function that loads sprites. RegisterUiTypes is the entry point and runs
 * these steps in that order. The Register functions after it describe one type each, naming its
 * base where it has one and pairing field names with member pointers. They hold no state of their
 * own; what they describe goes into the TypeBuilder they are given.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/Resources.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

namespace {
// The numbers are written out by hand and nothing here checks them against the enums. Inserting or
// reordering an enumerator in a header therefore needs the same change here, or a name will stand
// for the wrong value.
void RegisterEnums() {
    EnumTable<RenderMode>::Set({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    EnumTable<CanvasScaler::ScaleMode>::Set(
        {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    EnumTable<CanvasScaler::ScreenMatchMode>::Set({{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    EnumTable<Image::Type>::Set({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    // The window's drawing reads the fill method just for an image whose type is Filled; for the
    // other types it has no effect there.
    EnumTable<Image::FillMethod>::Set(
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // The order is row by row, three to a row, and the window's text drawing relies on it: value %
    // 3 gives the column and value / 3 the row. MiddleRight is 5, so column 2 (right) and row 1
    // (middle).
    EnumTable<TextAnchor>::Set({{"UpperLeft", 0},
                                {"UpperCenter", 1},
                                {"UpperRight", 2},
                                {"MiddleLeft", 3},
                                {"MiddleCenter", 4},
                                {"MiddleRight", 5},
                                {"LowerLeft", 6},
                                {"LowerCenter", 7},
                                {"LowerRight", 8}});
    // The values also combine as bits: Bold 1 | Italic 2 = BoldAndItalic 3.
    EnumTable<Text::FontStyle>::Set({{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    EnumTable<Selectable::Transition>::Set({{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    EnumTable<Slider::Direction>::Set({{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    EnumTable<ScrollRect::MovementType>::Set({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    EnumTable<InputField::ContentType>::Set({{"Standard", 0},
                                             {"Autocorrected", 1},
                                             {"IntegerNumber", 2},
                                             {"DecimalNumber", 3},
                                             {"Alphanumeric", 4},
                                             {"Name", 5},
                                             {"EmailAddress", 6},
                                             {"Password", 7},
                                             {"Pin", 8},
                                             {"Custom", 9}});
    EnumTable<GridLayoutGroup::Axis>::Set({{"Horizontal", 0}, {"Vertical", 1}});
    EnumTable<GridLayoutGroup::Constraint>::Set({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
}
} // namespace

// The list keeps a base ahead of the types built on it, such as Graphic before Text, Shadow before
// Outline, and HorizontalOrVerticalLayoutGroup before its two directions. Put a new type after its
// base to keep that order.
void RegisterUiTypes() {
    // Enums come first, so the names are in place before a type with an enum field, such as Text
    // with its alignment, is registered.
    RegisterEnums();
    TypeRegistry::Register<ColorBlock>("ColorBlock");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Graphic>("Graphic");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Selectable>("Selectable");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<InputField>("InputField");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    TypeRegistry::Register<Shadow>("Shadow");
    TypeRegistry::Register<Outline>("Outline");
    TypeRegistry::Register<RectOffset>("RectOffset");
    TypeRegistry::Register<LayoutGroup>("LayoutGroup");
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    // The load function is passed, not called, so no sprite is read at this point.
    Resources::RegisterLoader<Sprite>(Sprite::Load);
}

// The strings are separate from the C++ names: renaming a member leaves them as they are, while
// editing a string changes the name the field is registered under.
void Shadow::Register(TypeBuilder<Shadow>& t) {
    t.base<Behaviour>()
        .field("effectColor", &Shadow::effectColor)
        .field("effectDistance", &Shadow::effectDistance)
        .field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

// When drawn, alpha multiplies down the hierarchy: a group at 0.5 inside another at 0.5 shows at
// 0.25. With ignoreParentGroups set, the inner group starts afresh and shows at 0.5.
void CanvasGroup::Register(TypeBuilder<CanvasGroup>& t) {
    t.base<Behaviour>()
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void HorizontalLayoutGroup::Register(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.base<HorizontalOrVerticalLayoutGroup>();
}

// Lists no fields beyond its base, but still needs its own entry to be registered as a type apart
// from Shadow.
void Outline::Register(TypeBuilder<Outline>& t) {
    t.base<Shadow>();
}

// No base is named, because this is a plain group of values and not a Behaviour; ColorBlock is
// described the same way.
void RectOffset::Register(TypeBuilder<RectOffset>& t) {
    t.field("left", &RectOffset::left)
        .field("right", &RectOffset::right)
        .field("top", &RectOffset::top)
        .field("bottom", &RectOffset::bottom);
}

// The window multiplies fontSize by the canvas's scale factor and the rect's own scale, then
// rounds: 20 at a factor of 1.5 and a rect scale of 1 is drawn at 30. With richText on, known tags
// are stripped before drawing.
void Text::Register(TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("fontStyle", &Text::fontStyle)
        .field("alignment", &Text::alignment)
        .field("lineSpacing", &Text::lineSpacing)
        .field("richText", &Text::richText)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit);
}

// The direction is not a field: the constructor fixes it by passing true to the base.
void VerticalLayoutGroup::Register(TypeBuilder<VerticalLayoutGroup>& t) {
    t.base<HorizontalOrVerticalLayoutGroup>();
}

// There is nothing to set but whether it is enabled, which is what the window checks before
// clipping the children to the rect.
void RectMask2D::Register(TypeBuilder<RectMask2D>& t) {
    t.base<Behaviour>();
}

void Mask::Register(TypeBuilder<Mask>& t) {
    t.base<Behaviour>().field("showMaskGraphic", &Mask::showMaskGraphic);
}

void ColorBlock::Register(TypeBuilder<ColorBlock>& t) {
    t.field("normalColor", &ColorBlock::normalColor)
        .field("highlightedColor", &ColorBlock::highlightedColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("selectedColor", &ColorBlock::selectedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier)
        .field("fadeDuration", &ColorBlock::fadeDuration);
}

void RawImage::Register(TypeBuilder<RawImage>& t) {
    t.base<Graphic>().field("texture", &RawImage::texture);
}

} // namespace eng
