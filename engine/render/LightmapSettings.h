#pragma once
#include <string>
#include <vector>

namespace eng {

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

// The baked lightmaps of the loaded scene, by texture name. Each engine starts with none.
class LightmapSettings {
public:
    static inline std::vector<std::string> lightmaps;
    static inline LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

    static void Reset();
};

} // namespace eng
