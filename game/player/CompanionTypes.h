#pragma once

// Registers the companion tank and its weapons, the flame, the combined form, the timed spawners, the lifetime,
// animation and visual behaviours and the minor projectiles.
void RegisterCompanionTypes();
