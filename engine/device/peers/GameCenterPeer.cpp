#include "engine/device/peers/GameCenterPeer.h"

#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/peers/PeerSettings.h"

namespace eng {

GameCenterPeer::Settings GameCenterPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.gameRecordPermit = PeerSettings::Get<std::string>(doc, "gameRecordPermit", s.gameRecordPermit);
    s.accountLogoutReply = PeerSettings::Get<std::string>(doc, "accountLogoutReply", s.accountLogoutReply);
    s.answerAccountLogout = PeerSettings::Get<bool>(doc, "answerAccountLogout", s.answerAccountLogout);
    s.closePagesAtOnce = PeerSettings::Get<bool>(doc, "closePagesAtOnce", s.closePagesAtOnce);
    return s;
}

std::shared_ptr<GameCenterPeer> GameCenterPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<GameCenterPeer> GameCenterPeer::Register(Settings settings) {
    auto peer = std::make_shared<GameCenterPeer>();
    peer->settings_ = std::move(settings);
    auto c = peer->DefineClass(kClassName);
    peer->class_ = c;

    c->StaticMethod("initAPIT",
                    [peer](JavaObjectPtr activity, int appId, std::string) {
                        if (!activity) throw JavaException("initAPIT: no activity", "java.lang.NullPointerException");
                        std::lock_guard lock(peer->mutex_);
                        peer->appId_ = appId;
                        peer->initialized_ = true;
                    })
        .StaticMethod("doInit",
                      [peer](int, std::string) {
                          std::lock_guard lock(peer->mutex_);
                          if (!peer->initialized_) Log::Warning("SdkAPI.doInit before initAPIT");
                          peer->started_ = peer->initialized_;
                      })
        .StaticMethod("AccountLogout",
                      [peer](std::string objectName, std::string methodName) {
                          const Settings s = peer->settings();
                          if (s.answerAccountLogout)
                              JavaBridge::SendMessage(std::move(objectName), std::move(methodName),
                                                      s.accountLogoutReply);
                      })
        .StaticMethod("getGameRecordPermit", [peer] { return peer->settings().gameRecordPermit; })
        .StaticMethod("ShowPersionInfo", [](std::string) {})
        .StaticMethod("ShowSDKInfo", [] {})
        .StaticMethod("showPortH5Page",
                      [peer](std::string url, std::string objectName, std::string methodName) {
                          {
                              std::lock_guard lock(peer->mutex_);
                              peer->pages_.push_back({std::move(url), std::move(objectName), std::move(methodName)});
                          }
                          if (peer->settings().closePagesAtOnce) peer->ClosePages();
                      })
        .StaticMethod("jumpUserprivacyPage", [] {})
        .StaticMethod("jumpUserServerPage", [] {});
    MakeCurrent(peer);
    return peer;
}

GameCenterPeer::Settings GameCenterPeer::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void GameCenterPeer::SetSettings(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

bool GameCenterPeer::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

int GameCenterPeer::appId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

std::vector<GameCenterPeer::Page> GameCenterPeer::openPages() const {
    std::lock_guard lock(mutex_);
    return pages_;
}

void GameCenterPeer::ClosePages() {
    std::vector<Page> closing;
    {
        std::lock_guard lock(mutex_);
        closing.swap(pages_);
    }
    for (Page& page : closing)
        JavaBridge::SendMessage(std::move(page.objectName), std::move(page.methodName), "");
}

std::vector<JavaCall> GameCenterPeer::calls() const {
    auto c = class_.lock();
    return c ? c->calls() : std::vector<JavaCall>{};
}

int GameCenterPeer::CallCount(const std::string& method) const {
    auto c = class_.lock();
    return c ? c->CallCount(method) : 0;
}

} // namespace eng
