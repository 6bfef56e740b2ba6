// Registers every game type with the engine's type registry.
void RegisterGameTypes() {}
