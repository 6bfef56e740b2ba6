#pragma once
#include "game/core/Data.h"

#include <array>

// What a player owns when starting a chapter: the tank and the plane flown and their levels. The levels rise as
// the coins of the chapters before pay for them (the campaign tests check it).
struct CampaignLoadout {
    int tank = 0;
    int tankLv = 1;
    int plane = 0;
    int planeLv = 1;
};

// Chapter number (1-based) - 1 → the saved state a player has at that point.
inline constexpr std::array<CampaignLoadout, 25> kCampaignLoadouts = {{
    {0, 1, 0, 1},  // 1
    {0, 1, 0, 1},  // 2
    {0, 1, 0, 1},  // 3
    {0, 2, 0, 1},  // 4
    {0, 2, 0, 1},  // 5
    {0, 3, 0, 1},  // 6
    {0, 3, 0, 2},  // 7
    {0, 3, 0, 2},  // 8
    {0, 4, 0, 2},  // 9
    {0, 4, 0, 3},  // 10
    {0, 4, 0, 3},  // 11
    {0, 5, 0, 3},  // 12
    {0, 5, 0, 4},  // 13
    {0, 5, 0, 5},  // 14
    {0, 5, 0, 5},  // 15
    {0, 6, 0, 5},  // 16
    {0, 7, 0, 5},  // 17
    {0, 7, 0, 5},  // 18
    {0, 7, 0, 6},  // 19
    {0, 8, 0, 6},  // 20
    {0, 8, 0, 7},  // 21
    {0, 8, 0, 8},  // 22
    {0, 8, 0, 8},  // 23
    {0, 9, 0, 8},  // 24
    {0, 10, 0, 8}, // 25
}};

// Applies a loadout as the saved state of a player who bought those levels: the chosen vehicles, their levels,
// repaired to full health. False when the role tables lack one of the vehicles.
inline bool ApplyCampaignLoadout(Data& d, const CampaignLoadout& l) {
    d.curPlayerI = l.tank;
    d.curFollowCI = l.plane;
    auto set = [&](Data::SavePlayer& rec, RoleType type, int index, int lv) {
        rec.level = lv;
        const Data::PlayerProperty* p = d.GetPlayerProperty(type, index);
        if (p) rec.MaxHp = rec.Hp = p->BaseHp + p->HpAddWithLevel * lv;
        return p != nullptr;
    };
    const bool tank = set(d._savePlayers[static_cast<size_t>(l.tank)], RoleType::T_Tank, l.tank, l.tankLv);
    const bool plane = set(d._saveFollowC[static_cast<size_t>(l.plane)], RoleType::T_Plane, l.plane, l.planeLv);
    return tank && plane;
}
