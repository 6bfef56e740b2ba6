#pragma once
#include <vector>

// The role table: hit points and damage by level and the rage settings. The defaults stand in when the table
// cannot be read.
struct PlayerConfigue {
    std::vector<int> Hp;
    std::vector<int> Damage;
    // Size of the rage gauge.
    int MaxAngle = 100;
    // Rage gained per combo step.
    int AngleAddWithCombo = 5;
    float MinDistanceOfTank = 4.f;
};
