#include "game/services/TarvicManager.h"

#include "engine/core/GameObject.h"

TarvicManager* TarvicManager::self = nullptr;

void TarvicManager::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void TarvicManager::OnDestroy() {
    if (self == this) self = nullptr;
}

void TarvicManager::Register(eng::TypeBuilder<TarvicManager>& t) {
    t.field("beGetBWC", &TarvicManager::beGetBWC)
        .field("ShowBigGold", &TarvicManager::ShowBigGold)
        .field("bePopRole", &TarvicManager::bePopRole)
        .field("is4399", &TarvicManager::is4399)
        .order(-1000);
}
