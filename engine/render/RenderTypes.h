#pragma once

namespace eng {

// Registers the cameras, lights and renderers, the texture and material loaders and the
// scene's "render" section, and resets the render settings, lightmaps and screen size for
// the engine that is starting.
void RegisterRenderTypes();

} // namespace eng
