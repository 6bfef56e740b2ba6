#include "game/ui/UiMgr.h"

UiMgr* UiMgr::self = nullptr;

void UiMgr::Awake() {
    self = this;
}

void UiMgr::OnDestroy() {
    if (self == this) self = nullptr;
}
