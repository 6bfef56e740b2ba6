#pragma once

// Registers the tutorial overlay, the story dialogue and its typewriter, the opening speech bubbles, the weather
// with its fog zones and spots, the scene visuals and the camera effects.
void RegisterLifeTypes();
