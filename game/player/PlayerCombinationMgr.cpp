#include "game/player/PlayerCombinationMgr.h"

PlayerCombinationMgr* PlayerCombinationMgr::mInstance = nullptr;

void PlayerCombinationMgr::Awake() {
    mInstance = this;
}

void PlayerCombinationMgr::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
