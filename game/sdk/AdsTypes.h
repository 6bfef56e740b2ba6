#pragma once

// Registers the ad module's components and ties its state to the running engine.
void RegisterAdsTypes();
