#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

#include <string>

namespace eng {

// A renderer of a skinned mesh: the mesh's name and the root of its bones.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    static void Register(TypeBuilder<SkinnedMeshRenderer>& t);
};

} // namespace eng
