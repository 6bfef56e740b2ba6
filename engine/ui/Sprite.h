#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace eng {

// A sprite asset: a named picture of a known size. Loaded from assets/Resources/<path>.json:
//   {"sprite": {"size": [w, h], "border": [left, bottom, right, top], "pivot": [x, y], "texture": "file"}}
// with only "size" required. A missing or malformed file is a logged error and loads nothing.
struct Sprite {
    std::string name;
    Vector2 size;
    Vector4 border;            // nine-slice insets in pixels
    Vector2 pivot{0.5f, 0.5f}; // normalized
    std::string texture;       // the picture the renderer draws, if any

    static std::shared_ptr<Sprite> Create(std::string name, const Vector2& size);
    // The Resources loader.
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

} // namespace eng
