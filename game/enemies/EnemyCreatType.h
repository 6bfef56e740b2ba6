#pragma once

// Kind of a wave room: a locked arena, or one the tank may leave.
enum class EnemyCreatType { Lock = 0, Freedom = 1 };
