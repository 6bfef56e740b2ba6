#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace eng {

// A texture drawn in the rect, by name, through a window of its UV space.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f}; // set from code

    static void Register(TypeBuilder<RawImage>& t);
};

} // namespace eng
