/*
 * Shows or hides the arrow by switching its whole object.
 */
#include "game/ui/GoRight.h"

#include "engine/core/GameObject.h"

void GoRight::showGoRight(bool beshow) {
    gameObject().SetActive(beshow);
}
