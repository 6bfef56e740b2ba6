#include "game/modes/BattleModeManager.h"

#include "engine/core/GameObject.h"

BattleModeManager* BattleModeManager::mInstance = nullptr;

void BattleModeManager::Awake() {
    mInstance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void BattleModeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void BattleModeManager::InitManager() {
    beInit = true;
}
