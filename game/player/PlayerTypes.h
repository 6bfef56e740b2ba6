#pragma once

// Registers the player's vehicles, weapons, bullets and HUD widgets, and the neighbours their content and
// callers need so far (camera, chapter manager, enemies, wave room, task bar, boss bar, fly and PK layouts).
void RegisterPlayerTypes();
