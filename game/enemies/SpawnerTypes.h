#pragma once

// Registers the wave rooms and their records, the flag bearers and the snowballs.
void RegisterSpawnerTypes();
