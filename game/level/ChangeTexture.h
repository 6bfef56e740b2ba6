#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace eng {
class SkinnedMeshRenderer;
}

// A mirrored model's texture: the skin shows texture2 while the watched parent is flipped (x scale -1) and
// texture1 while it is not (x scale 1).
class ChangeTexture : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> parentTF;
    eng::AssetRef<eng::Texture> texture1;
    eng::AssetRef<eng::Texture> texture2;
    eng::Ref<eng::SkinnedMeshRenderer> thisSkin;

    void Update() override;

    static void Register(eng::TypeBuilder<ChangeTexture>& t);
};
