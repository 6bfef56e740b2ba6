#include "game/player/PlayerCombinationMgr.h"

#include "engine/core/GameObject.h"

#include <algorithm>

PlayerCombinationMgr* PlayerCombinationMgr::mInstance = nullptr;

void PlayerCombinationMgr::Awake() {
    mInstance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void PlayerCombinationMgr::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void PlayerCombinationMgr::AddCombinationCollect(int n) {
    if (!Data::self || Data::self->curPlayerI <= 3) return;
    curCollectN = std::min(maxCollectN, curCollectN + n);
}

void PlayerCombinationMgr::SetCombinationCollectN(int, int add, bool toMax) {
    curCollectN = toMax ? maxCollectN : std::min(maxCollectN, curCollectN + add);
}

void PlayerCombinationMgr::InitCombination() {
    curCollectN = 0;
    beCombinationIng = false;
    beCombinaAni = false;
}
