/*
 * Defines the component's two lifecycle callbacks, both with empty bodies.
 */
#include "game/enemies/EnemyAttack.h"

#include "game/enemies/Enemy.h"

void EnemyAttack::Awake() {}
void EnemyAttack::OnEnable() {}
