#pragma once

// Registers the boss gauge, the common ground-boss frame, the small boss, the logger boss with its attack zone and
// event forwarder, and the robot tank boss.
void RegisterBossTypes();
