#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace eng {

// A UTF-8 string drawn in the rect. With richText, markup tags in it are styling, not text.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.f;
    bool richText = true;
    bool resizeTextForBestFit = false;

    static void Register(TypeBuilder<Text>& t);
};

} // namespace eng
