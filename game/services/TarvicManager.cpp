#include "game/services/TarvicManager.h"

#include "engine/core/GameObject.h"
#include "game/services/CDKeyPanel.h"
#include "game/ui/PanelMainMenu.h"

TarvicManager* TarvicManager::self = nullptr;

void TarvicManager::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void TarvicManager::OnDestroy() {
    if (self == this) self = nullptr;
}

ChannelID TarvicManager::GetChannelID() {
    const std::string id = self ? self->channelId : std::string();
    if (id == "1000000") return ChannelID::移动;
    if (id == "0002160") return ChannelID::电信;
    if (id == "2000000") return ChannelID::联通;
    if (id == "0001582") return ChannelID::移动MM;
    return ChannelID::通用;
}

void TarvicManager::Register(eng::TypeBuilder<TarvicManager>& t) {
    t.field("beGetBWC", &TarvicManager::beGetBWC)
        .field("ShowBigGold", &TarvicManager::ShowBigGold)
        .field("bePopRole", &TarvicManager::bePopRole)
        .field("is4399", &TarvicManager::is4399)
        .field("channelId", &TarvicManager::channelId)
        .order(-1000);
}

std::string TarvicManager::getChannelID() {
    return channelId;
}

void TarvicManager::initPusePaymentData() {}

std::string TarvicManager::GetUserId() {
    return "12345654645";
}

void TarvicManager::getCdKey(const std::string&) {
    if (PanelMainMenu::self && PanelMainMenu::self->cdKeyPanel) PanelMainMenu::self->cdKeyPanel->closePanel();
}

int TarvicManager::GetUnReadMailNum() {
    return -1;
}

void TarvicManager::SetShowMail() {}

void TarvicManager::ShowKeFu() {}

void TarvicManager::getAcyivityUI() {}

void TarvicManager::Get4399SignPage() {}

bool TarvicManager::GetActivityPage() {
    return false;
}

void TarvicManager::setActivityUI(int, int, int, int, const std::string&) {}

eng::JavaClass TarvicManager::getCls() const {
    return {};
}
