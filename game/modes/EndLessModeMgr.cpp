#include "game/modes/EndLessModeMgr.h"

#include "engine/core/Log.h"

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
