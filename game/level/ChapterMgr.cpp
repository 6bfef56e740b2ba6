#include "game/level/ChapterMgr.h"

#include "engine/core/GameObject.h"

ChapterMgr* ChapterMgr::self = nullptr;

void ChapterMgr::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void ChapterMgr::OnDestroy() {
    if (self == this) self = nullptr;
}
