#pragma once

// Registers the spline paths and their followers, the path-moving actors (special and elite flying enemies,
// their speech bubble) and the death-effect sequence they share with the tank.
void RegisterPathTypes();
