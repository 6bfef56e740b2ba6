#pragma once

// Registers the platform-service types placed in scenes.
void RegisterServicesTypes();
