#pragma once

// Registers the enemy base classes, the enemy shot and the hazards.
void RegisterEnemyTypes();
