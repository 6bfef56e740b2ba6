#pragma once

// Registers the game-state types of the core folder.
void RegisterCoreGameTypes();
