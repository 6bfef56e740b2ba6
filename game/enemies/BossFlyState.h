#pragma once

// States of the flying boss that a path point may ask for; the attacks and cheers hold its path until they end.
enum class BossFlyState { T_Attack1 = 11, T_Attack2 = 12, T_Happy1 = 13, T_Happy2 = 14 };
