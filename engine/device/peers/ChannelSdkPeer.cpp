/*
 * Simulates four channel SDKs behind one peer: Register defines a Java class for each and attaches
 * handlers that check the activity, do nothing, or report a login. The login handlers go through
 * AnswerLogin, which reads the settings at the moment of the call, so SetSettings affects later
 * logins. The call queries find a class through byName_ and read what it recorded.
 */
#include "engine/device/peers/ChannelSdkPeer.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/peers/PeerSettings.h"

#include <utility>

namespace eng {

namespace {
// Turns a null activity into the Java exception a caller would see, with `where` in front:
// "AnZhiSDK.init: no activity".
void NeedActivity(const JavaObjectPtr& activity, const char* where) {
    if (!activity) throw JavaException(std::string(where) + ": no activity", "java.lang.NullPointerException");
}
} // namespace

ChannelSdkPeer::Settings ChannelSdkPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.loginObject = PeerSettings::Get<std::string>(doc, "loginObject", s.loginObject);
    s.loginSucceeds = PeerSettings::Get<bool>(doc, "loginSucceeds", s.loginSucceeds);
    return s;
}

std::shared_ptr<ChannelSdkPeer> ChannelSdkPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<ChannelSdkPeer> ChannelSdkPeer::Register(Settings settings) {
    auto peer = std::make_shared<ChannelSdkPeer>();
    peer->settings_ = std::move(settings);
    auto define = [&](const char* name) {
        auto c = peer->DefineClass(name);
        // Held weakly, because the login handlers stored in two of these classes own the peer; a
        // strong reference here would close a cycle.
        peer->byName_[name] = c;
        return c;
    };

    define(kOppoClass)
        ->StaticMethod("InitAd", [](JavaObjectPtr activity) { NeedActivity(activity, "OPADSDK.InitAd"); })
        .StaticMethod("InterstitialAd", [](JavaObjectPtr) {});
    define(k360Class)
        ->StaticMethod("init", [](JavaObjectPtr activity) { NeedActivity(activity, "SDK360API.init"); })
        .StaticMethod("isLandScapeLogin", [peer](bool) { peer->AnswerLogin("LoginQHSuccess"); });
    define(kAnZhiClass)
        ->StaticMethod("init", [](JavaObjectPtr activity) { NeedActivity(activity, "AnZhiSDK.init"); })
        .StaticMethod("login", [peer] { peer->AnswerLogin("LoginAZSuccess"); });
    define(kBaiduClass)
        ->StaticMethod("init", [](JavaObjectPtr activity, bool) { NeedActivity(activity, "BaiDuSDKAPI.init"); })
        .StaticMethod("gamePause", [] {});
    MakeCurrent(peer);
    return peer;
}

ChannelSdkPeer::Settings ChannelSdkPeer::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void ChannelSdkPeer::SetSettings(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

void ChannelSdkPeer::AnswerLogin(const char* message) const {
    // Works on a copy, so the mutex is free again before the message goes out and the receiver may
    // call back into this peer.
    const Settings s = settings();
    if (s.loginSucceeds) JavaBridge::SendMessage(s.loginObject, message, "");
}

std::vector<JavaCall> ChannelSdkPeer::calls(const std::string& className) const {
    auto it = byName_.find(className);
    // An unknown name and a class that no longer exists both end as null, giving an empty list
    // here.
    auto c = it == byName_.end() ? nullptr : it->second.lock();
    return c ? c->calls() : std::vector<JavaCall>{};
}

int ChannelSdkPeer::CallCount(const std::string& className, const std::string& method) const {
    auto it = byName_.find(className);
    auto c = it == byName_.end() ? nullptr : it->second.lock();
    return c ? c->CallCount(method) : 0;
}

} // namespace eng
