#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <string>
#include <vector>

namespace eng {

// The maker's game-centre SDK "com.tarvic.gamecenter.sdk.offline.api.SdkAPI": start-up, the account and
// compliance pages. Answers go back as Java messages to the object and method a call names.
// Configured by gamecenter.json:
//   {"gameRecordPermit": "...", "accountLogoutReply": "{\"status\":1}", "answerAccountLogout": true,
//    "closePagesAtOnce": true}
class GameCenterPeer : public SimulatedPeer<GameCenterPeer> {
public:
    static constexpr const char* kClassName = "com.tarvic.gamecenter.sdk.offline.api.SdkAPI";
    static constexpr const char* kSettingsFile = "gamecenter.json";

    struct Settings {
        std::string gameRecordPermit;
        // What the account-deletion flow answers when the player finishes it.
        std::string accountLogoutReply = "{\"status\":1}";
        bool answerAccountLogout = true;
        // A web page closes as soon as it opens; otherwise it stays until ClosePages().
        bool closePagesAtOnce = true;
    };

    // A web page that is shown, with where its closing is reported.
    struct Page {
        std::string url;
        std::string objectName;
        std::string methodName;
    };

    static Settings LoadSettings();
    static std::shared_ptr<GameCenterPeer> Register();
    static std::shared_ptr<GameCenterPeer> Register(Settings settings);

    Settings settings() const;
    void SetSettings(Settings settings);

    // Whether initAPIT and then doInit came, and the application id initAPIT gave.
    bool started() const;
    int appId() const;
    // The pages shown and not yet closed; closing each sends its answer (an empty text).
    std::vector<Page> openPages() const;
    void ClosePages();
    // The calls received so far, in order.
    std::vector<JavaCall> calls() const;
    int CallCount(const std::string& method) const;

private:
    Settings settings_;
    std::vector<Page> pages_;
    int appId_ = 0;
    bool initialized_ = false;
    bool started_ = false;
    std::weak_ptr<JavaPeerClass> class_;
};

} // namespace eng
