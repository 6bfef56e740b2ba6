#include "game/modes/EndLessModeMgr.h"

#include "engine/core/Log.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

EndLessModeMgr* EndLessModeMgr::mInstance = nullptr;

EndLessModeMgr* EndLessModeMgr::Instance() {
    if (!mInstance) eng::Log::Debug("mInstance is not Exist");
    return mInstance;
}

void EndLessModeMgr::Awake() {
    mInstance = this;
}

void EndLessModeMgr::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void EndLessModeMgr::SetPlayerComeIn() {
    playerComeIn = true;
    if (Player::self) playerPosZ = Player::self->transform().position().z;
}

void EndLessModeMgr::Init() {
    waveNum = 0;
    playerComeIn = false;
}

void EndLessModeMgr::HidePoolItem(eng::GameObject* obj, float delay) {
    if (!obj) return;
    eng::Ref<eng::GameObject> item(obj);
    Tool::SetCoroutine(
        this,
        [item] {
            if (eng::GameObject* g = item.get()) Pool::SetRecycleOrDestroy(g);
        },
        delay, false);
}
