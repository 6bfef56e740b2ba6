/*
 * Deactivates the object holding enemyattack during setup, if there is one.
 */
#include "game/enemies/Monster7.h"

#include "game/enemies/EnemyAttack.h"

bool Monster7::selfinit() {
    if (EnemyAttack* at = enemyattack.get()) at->gameObject().SetActive(false);
    return true;
}
