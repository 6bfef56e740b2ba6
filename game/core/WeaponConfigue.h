#pragma once
#include <string>
#include <vector>

// One weapon table: damage and attack speed by level.
struct WeaponConfigue {
    int weaponI = 0;
    std::string name;
    std::vector<int> Damage;
    std::vector<float> AttackSpeed;
};
