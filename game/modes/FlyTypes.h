#pragma once

// Registers the fly section's types: its controller, wave sequencer and waves, its HUD piece and trigger, and the
// plane's fly gun, bullets and skill craft.
void RegisterFlyTypes();
