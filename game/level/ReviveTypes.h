#pragma once

// Registers the revive panel, the tutorial table and its level trigger, and the neighbours their content needs
// (the vehicle showcases).
void RegisterReviveTypes();
