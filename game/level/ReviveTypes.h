#pragma once

// Registers the revive panel, the tutorial table and its level trigger, and the neighbours their content needs
// (the role price table's repair rows, the vehicle showcases).
void RegisterReviveTypes();
