#pragma once

// States of the flying boss, written to its animator's int "State". Path points may ask for the attacks and
// cheers (11 to 14), which hold its path until they end.
enum class BossFlyState {
    T_LandIdle = 1,
    T_LandTransform = 2,
    T_LandMove = 3,
    T_Provocation = 4,
    T_LandGas = 5,
    T_LandSky = 6,
    T_SkyIdle = 7,
    T_SkyGas = 8,
    T_Escape = 9,
    T_SkyMove = 10,
    T_Attack1 = 11,
    T_Attack2 = 12,
    T_Happy1 = 13,
    T_Happy2 = 14,
    T_Hurt = 15,
    T_Dead = 16,
    T_FlyMoveIn = 17,
    T_DeadReady = 18,
};
