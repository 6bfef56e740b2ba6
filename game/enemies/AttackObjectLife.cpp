/*
 * Counts lifeTime down in scaled game time, starting afresh at every enabling.
 */
#include "game/enemies/AttackObjectLife.h"

#include "engine/core/GameObject.h"
#include "game/core/Tool.h"

void AttackObjectLife::OnEnable() {
    leftTime = lifeTime;
}

void AttackObjectLife::Update() {
    leftTime -= Tool::deltaTime;
    if (leftTime <= 0.f) gameObject().SetActive(false);
}
