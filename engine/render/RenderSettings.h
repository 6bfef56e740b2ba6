#pragma once
#include "engine/math/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

class LoadContext;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene's fog, ambient light and skybox. Each engine starts from the defaults below; a
// scene sets them with a top-level "render" section (see LoadSceneSection).
class RenderSettings {
public:
    static inline bool fog = false;
    static inline Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.f);
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.f;
    static inline float fogEndDistance = 300.f;
    static inline Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.f);
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    static inline float ambientIntensity = 1.f;
    static inline std::string skybox; // material name

    static void Reset();

    // {"fog": true, "fogColor": [r, g, b], "fogMode": "Linear", "fogDensity": 0.02,
    //  "fogStartDistance": 10, "fogEndDistance": 80, "ambientLight": [r, g, b], "ambientMode": "Flat",
    //  "ambientIntensity": 1, "skybox": "Sky", "lightmaps": ["Lightmap-0_comp_light"],
    //  "lightmapsMode": "NonDirectional"}
    // The section describes the scene's whole lighting: keys left out take their defaults.
    // Nothing changes when the section is faulty.
    static void LoadSceneSection(const nlohmann::json& section, LoadContext& ctx);
};

} // namespace eng
