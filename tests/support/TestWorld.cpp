// Test world: filled in with the engine core.
