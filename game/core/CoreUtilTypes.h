#pragma once

// Registers the clock, pool, tables, catalogue, sound and actor types of the core folder.
void RegisterCoreUtilTypes();
