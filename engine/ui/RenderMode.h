/*
 * Names the modes a canvas can render in, overlay being value 0.
 */
#pragma once

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

} // namespace eng
