#pragma once

// Registers the garage's carports, camera and showcases with their model animation, the energy counter and its
// purchase, the repair prompts and the prop cards, and the neighbours their content names.
void RegisterCarportTypes();
