#include "game/modes/PanelSetNickName.h"

#include "engine/core/GameObject.h"

PanelSetNickName* PanelSetNickName::self = nullptr;

bool PanelSetNickName::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelSetNickName::UpdateNickNameBack(bool success) {
    nickNameBacks.push_back(success);
}

void PanelSetNickName::Awake() {
    self = this;
}

void PanelSetNickName::OnDestroy() {
    if (self == this) self = nullptr;
}
