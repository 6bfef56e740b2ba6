/*
 * Turns a scene's JSON section into the static lighting state of RenderSettings and
 * LightmapSettings. Values are first gathered in a local Lighting, and Apply then copies them out
 * together, so a fault thrown halfway leaves the old state whole. Reset takes the same path with
 * an untouched Lighting.
 */
#include "engine/render/RenderSettings.h"

#include "engine/content/FieldIO.h"
#include "engine/render/LightmapSettings.h"

#include <vector>

namespace eng {

namespace {

// Every value the section can set, read in full before any is applied.
struct Lighting {
    // These defaults repeat the initialisers in the header. Reset and omitted keys take theirs
    // from here, so change both together.
    bool fog = false;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.f);
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.f);
    AmbientMode ambientMode = AmbientMode::Skybox;
    float ambientIntensity = 1.f;
    std::string skybox;
    std::vector<std::string> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};

// A new setting needs a member in Lighting, a line here and a branch in LoadSceneSection.
void Apply(const Lighting& l) {
    RenderSettings::fog = l.fog;
    RenderSettings::fogColor = l.fogColor;
    RenderSettings::fogMode = l.fogMode;
    RenderSettings::fogDensity = l.fogDensity;
    RenderSettings::fogStartDistance = l.fogStartDistance;
    RenderSettings::fogEndDistance = l.fogEndDistance;
    RenderSettings::ambientLight = l.ambientLight;
    RenderSettings::ambientMode = l.ambientMode;
    RenderSettings::ambientIntensity = l.ambientIntensity;
    RenderSettings::skybox = l.skybox;
    LightmapSettings::lightmaps = l.lightmaps;
    LightmapSettings::lightmapsMode = l.lightmapsMode;
}

template <class V> void Read(V& v, const nlohmann::json& j, LoadContext& ctx) {
    FieldIO<V>::Load(v, j, ctx);
}

} // namespace

void RenderSettings::Reset() {
    Lighting defaults;
    Apply(defaults);
}

void RenderSettings::LoadSceneSection(const nlohmann::json& section, LoadContext& ctx) {
    if (!section.is_object()) ctx.Fail("expected an object of render settings");
    Lighting l;
    for (auto it = section.begin(); it != section.end(); ++it) {
        // Lives for one pass of the loop, so the key is in scope for both a bad value and an
        // unknown name.
        FieldScope scope(ctx, it.key());
        const std::string& k = it.key();
        const nlohmann::json& v = it.value();
        if (k == "fog")
            Read(l.fog, v, ctx);
        else if (k == "fogColor")
            Read(l.fogColor, v, ctx);
        else if (k == "fogMode")
            Read(l.fogMode, v, ctx);
        else if (k == "fogDensity")
            Read(l.fogDensity, v, ctx);
        else if (k == "fogStartDistance")
            Read(l.fogStartDistance, v, ctx);
        else if (k == "fogEndDistance")
            Read(l.fogEndDistance, v, ctx);
        else if (k == "ambientLight")
            Read(l.ambientLight, v, ctx);
        else if (k == "ambientMode")
            Read(l.ambientMode, v, ctx);
        else if (k == "ambientIntensity")
            Read(l.ambientIntensity, v, ctx);
        else if (k == "skybox")
            Read(l.skybox, v, ctx);
        else if (k == "lightmaps")
            Read(l.lightmaps, v, ctx);
        else if (k == "lightmapsMode")
            Read(l.lightmapsMode, v, ctx);
        else
            ctx.Fail("unknown render setting");
    }
    // Reached only when each key was read. A section of {"fog": true} turns fog on with density
    // 0.01, whatever density the previous scene had.
    Apply(l);
}

} // namespace eng
