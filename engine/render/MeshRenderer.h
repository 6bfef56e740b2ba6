#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

#include <string>

namespace eng {

// A renderer of a mesh named by `mesh` (no geometry is kept).
class MeshRenderer : public Renderer {
public:
    std::string mesh;

    static void Register(TypeBuilder<MeshRenderer>& t);
};

} // namespace eng
