/*
 * Gives renderers their shared behaviour: access to the first material, a world box and a
 * visibility test built on that box.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace eng {

// The reference points into the vector, so adding or removing materials can leave it dangling.
Material& Renderer::material() {
    if (materials.empty()) materials.emplace_back("Default-Material");
    return materials.front();
}

void Renderer::SetMaterial(Material m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

Bounds Renderer::bounds() const {
    // A mirrored object has a negative scale, and fabs keeps the box positive: size 1 at scale -2
    // gives 2.
    const Vector3 s = Vector3::Scale(size, transform().lossyScale());
    return Bounds(transform().position(), Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)));
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Camera* cam = Camera::main();
    // Without a main camera nothing is visible. bounds() is virtual, so a trail is tested by its
    // points.
    return cam && cam->cullingMask.Contains(gameObject().layer()) && cam->IsVisible(bounds());
}

void Renderer::Register(TypeBuilder<Renderer>& t) {
    t.field("materials", &Renderer::materials)
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("sortingLayerName", &Renderer::sortingLayerName)
        .field("size", &Renderer::size)
        .field("lightmapIndex", &Renderer::lightmapIndex)
        .field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

} // namespace eng
