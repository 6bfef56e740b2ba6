#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector4.h"

#include <string>
#include <vector>

namespace eng {
class Renderer;
}

// Baked lighting carried by a template: its renderers' lightmap slots and the lightmap they use, made the
// scene's lightmap set when it wakes and whenever the weather swaps the lightmap.
class PrefabLightmapData : public eng::Behaviour {
public:
    struct RendererInfo {
        eng::Ref<eng::Renderer> renderer;
        int lightmapIndex = 0;
        eng::Vector4 lightmapOffsetScale = eng::Vector4(1.f, 1.f, 0.f, 0.f);
        static void Register(eng::TypeBuilder<RendererInfo>& t);
    };

    std::vector<RendererInfo> m_RendererInfo;
    // Lightmap textures by name; element 0 is used.
    std::vector<std::string> m_Lightmaps;

    void Awake() override;
    void doApply();

    static void Register(eng::TypeBuilder<PrefabLightmapData>& t);
};
