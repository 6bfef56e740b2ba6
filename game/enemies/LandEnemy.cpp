#include "game/enemies/LandEnemy.h"

void LandEnemy::OnEnable() {}
void LandEnemy::Update() {}
bool LandEnemy::selfinit() {
    return true;
}
bool LandEnemy::autoattack() {
    return false;
}
void LandEnemy::autoMove() {}
void LandEnemy::entershowupdate() {}
void LandEnemy::setDead() {}
void LandEnemy::doAttack() {}
void LandEnemy::turnbody() {}
