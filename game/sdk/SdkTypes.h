#pragma once

// Registers the maker SDK's scene components and ties the SDK's state to the engine that is starting.
void RegisterSdkTypes();
