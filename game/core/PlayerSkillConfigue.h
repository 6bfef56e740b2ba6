#pragma once
#include <vector>

// One skill table: its cost, cooldown and kind, and its damage, stun and shield values by level.
struct PlayerSkillConfigue {
    // Rage the skill costs.
    int costAngle = 0;
    // Cooldown in seconds.
    float skillCD = 0.f;
    int playerSkillType = 0;
    std::vector<int> Damage;
    std::vector<float> StunTm;
    std::vector<int> ShieldTm;
    std::vector<int> ShieldReceiveDamage;
};
