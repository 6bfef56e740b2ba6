#include "game/enemies/SkyEnemy.h"

void SkyEnemy::OnEnable() {}
void SkyEnemy::Update() {}
bool SkyEnemy::selfinit() {
    return true;
}
bool SkyEnemy::doselfdead() {
    return false;
}
void SkyEnemy::autoMove() {}
bool SkyEnemy::autoattack() {
    return false;
}
void SkyEnemy::setDead() {}
void SkyEnemy::doAttack() {}
void SkyEnemy::turnbody() {}
Biont* SkyEnemy::GetTarget() {
    return nullptr;
}
Biont* SkyEnemy::GetTurnTarget() {
    return nullptr;
}
