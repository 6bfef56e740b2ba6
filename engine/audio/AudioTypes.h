#pragma once

namespace eng {

// Registers the audio components and the clip loader, and resets the listener's global
// volume and pause for the engine that is starting.
void RegisterAudioTypes();

} // namespace eng
