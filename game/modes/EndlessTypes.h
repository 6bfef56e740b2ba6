#pragma once

// Registers the endless run's types: the manager and its records, the station and the endless panels.
void RegisterEndlessTypes();
