#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

// The store channels' own SDKs, one class each:
//   "com.tarvic.oppoadsdk.OPADSDK"        InitAd(activity), InterstitialAd(activity)
//   "com.tarvic.sdk360.api.SDK360API"     init(activity), isLandScapeLogin(bool)
//   "com.tarvic.anzhisdk.AnZhiSDK"        init(activity), login()
//   "com.tarvic.baidusdk.api.BaiDuSDKAPI" init(activity, bool), gamePause()
// Calls are recorded per class; an initialiser without an activity throws, as the phone's would. When logins
// succeed, a 360 landscape login and an Anzhi login answer the Java messages "LoginQHSuccess" and
// "LoginAZSuccess" (empty text) to the login object. Configured by channels.json:
//   {"loginObject": "TarvicManager", "loginSucceeds": true}
class ChannelSdkPeer : public SimulatedPeer<ChannelSdkPeer> {
public:
    static constexpr const char* kOppoClass = "com.tarvic.oppoadsdk.OPADSDK";
    static constexpr const char* k360Class = "com.tarvic.sdk360.api.SDK360API";
    static constexpr const char* kAnZhiClass = "com.tarvic.anzhisdk.AnZhiSDK";
    static constexpr const char* kBaiduClass = "com.tarvic.baidusdk.api.BaiDuSDKAPI";
    static constexpr const char* kSettingsFile = "channels.json";

    struct Settings {
        std::string loginObject = "TarvicManager";
        bool loginSucceeds = true;
    };

    static Settings LoadSettings();
    static std::shared_ptr<ChannelSdkPeer> Register();
    static std::shared_ptr<ChannelSdkPeer> Register(Settings settings);

    Settings settings() const;
    void SetSettings(Settings settings);

    // The calls one class received, in order; empty for a class that is not one of the four.
    std::vector<JavaCall> calls(const std::string& className) const;
    int CallCount(const std::string& className, const std::string& method) const;

private:
    void AnswerLogin(const char* message) const;

    Settings settings_;
    std::map<std::string, std::weak_ptr<JavaPeerClass>> byName_;
};

} // namespace eng
