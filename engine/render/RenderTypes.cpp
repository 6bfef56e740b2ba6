/*
 * Connects the render classes to the engine's registries: enum names, component types, resource
 * loaders and the scene section. RegisterRenderTypes does the global part and ends by putting the
 * static lighting state back to its defaults. The Register methods below it bind content field
 * names to members, and the renderers among them build on the fields of Renderer.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

void RegisterRenderTypes() {
    // The numbers must equal the enumerators' values, which need not start at 0 or be contiguous:
    // FogMode starts at 1, and AmbientMode goes from Trilight 1 to Flat 3.
    EnumTable<CameraClearFlags>::Set({{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
    EnumTable<LightType>::Set({{"Spot", 0}, {"Directional", 1}, {"Point", 2}, {"Area", 3}});
    EnumTable<LightShadows>::Set({{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    EnumTable<FogMode>::Set({{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});
    EnumTable<AmbientMode>::Set({{"Skybox", 0}, {"Trilight", 1}, {"Flat", 3}, {"Custom", 4}});
    EnumTable<LightmapsMode>::Set({{"NonDirectional", 0}, {"CombinedDirectional", 1}});

    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<Light>("Light");
    TypeRegistry::Register<Renderer>("Renderer");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    TypeRegistry::Register<TrailRenderer>("TrailRenderer");

    // Loaders are registered per requested type, so Texture and Texture2D each need an entry
    // although both end in Texture2D::LoadFromResources.
    Resources::RegisterLoader<Texture>(&Texture::LoadFromResources);
    Resources::RegisterLoader<Texture2D>(&Texture2D::LoadFromResources);
    Resources::RegisterLoader<Material>(&Material::LoadFromResources);
    ContentLoader::RegisterSceneSection("render", &RenderSettings::LoadSceneSection);

    // These settings are statics and outlive an engine, so without the resets a new engine would
    // start with the lighting of the one before.
    RenderSettings::Reset();
    LightmapSettings::Reset();
}

void MeshRenderer::Register(TypeBuilder<MeshRenderer>& t) {
    // Naming Renderer as the base ties in the fields it registers itself, such as materials and
    // sortingOrder, so they are not listed again.
    t.base<Renderer>().field("mesh", &MeshRenderer::mesh);
}

void SpriteRenderer::Register(TypeBuilder<SpriteRenderer>& t) {
    // This color is the sprite's own tint, separate from the "_Color" of its materials.
    t.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}

void Light::Register(TypeBuilder<Light>& t) {
    // The content name is "lightType" while the member is plain type, so renaming one does not
    // rename the other.
    t.field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows)
        .field("cullingMask", &Light::cullingMask);
}

void SkinnedMeshRenderer::Register(TypeBuilder<SkinnedMeshRenderer>& t) {
    // The mesh is only a name, while rootBone is a Ref to a Transform.
    t.base<Renderer>()
        .field("mesh", &SkinnedMeshRenderer::mesh)
        .field("rootBone", &SkinnedMeshRenderer::rootBone)
        .field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

} // namespace eng
