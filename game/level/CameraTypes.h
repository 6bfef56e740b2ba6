#pragma once

// Registers the level camera, its shake objects, the dropped coins and the trial-tank crate.
void RegisterCameraTypes();
