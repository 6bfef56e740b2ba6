#pragma once

// The animation states of a special flying enemy; the animation names follow the same order.
enum class FlyEnemyState { T_Idle = 1, T_SpecialIdle = 2, T_Move = 3, T_Hurt = 4, T_Dead = 5, T_Dialog = 6 };
