#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <string>

namespace eng {

// A renderer of a sprite given by its resource path, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void Register(TypeBuilder<SpriteRenderer>& t);
};

} // namespace eng
