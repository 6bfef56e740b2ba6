#pragma once

// Registers the PK mode's manager, its records and the PK panels before the battle.
void RegisterPkTypes();
