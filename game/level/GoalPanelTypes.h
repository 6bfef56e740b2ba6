#pragma once

// Registers the level goal panels, the defeat, pause and leave panels, the countdown, and the garage widgets
// their content holds so far (card picker, suggested vehicle, result-screen widgets).
void RegisterGoalPanelTypes();
