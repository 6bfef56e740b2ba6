#pragma once
#include <string>

namespace eng {

// A text resource (XML and text tables).
struct TextAsset {
    std::string name;
    std::string text;
};

} // namespace eng
