#pragma once

// Registers the boar and flying bosses, the flying boss's attack control, throw sequences and animator state
// behaviours, and the boss attack components.
void RegisterBossFlyTypes();
