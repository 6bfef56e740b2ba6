#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace eng {

// What draws an object, as state: its materials, sorting, lightmap and bounds. Each renderer
// owns its materials, so material() and sharedMaterial() name the same first entry.
class Renderer : public Behaviour {
public:
    std::vector<Material> materials;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Vector3 size = Vector3::one(); // of the bounds, before the object's scale
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset = Vector4(1.f, 1.f, 0.f, 0.f);

    // The first material, added when there is none.
    Material& material();
    Material& sharedMaterial() { return material(); }
    void SetMaterial(Material m);

    // World-space box: the object's position, `size` times its scale.
    virtual Bounds bounds() const;
    // True when enabled on an active object whose layer the main camera draws and whose
    // bounds meet that camera's view.
    bool isVisible() const;

    static void Register(TypeBuilder<Renderer>& t);
};

} // namespace eng
