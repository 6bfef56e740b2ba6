/*
 * Puts the static lightmap settings back to none and NonDirectional.
 */
#include "engine/render/LightmapSettings.h"

namespace eng {

void LightmapSettings::Reset() {
    lightmaps.clear();
    lightmapsMode = LightmapsMode::NonDirectional;
}

} // namespace eng
