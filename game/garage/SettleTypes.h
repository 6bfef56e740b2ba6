#pragma once

// Registers the chapter hub and map, the settlement components, the level-clear screen, the role offers, the
// level-up and reward pop-ups and the goal panels' role push.
void RegisterSettleTypes();
