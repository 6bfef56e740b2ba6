#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

// The maker's game-centre SDK "com.tarvic.gamecenter.sdk.offline.api.SdkAPI": start-up, the account and
// compliance pages, and the server bridge's calls (packs list, channel, user, nickname, gift codes, mail,
// activity pages, rank data). Answers go back as Java messages: to the object and method a call names, and the
// server bridge's replies to `bridgeObject` under the method the call names. Every call is recorded.
// Configured by gamecenter.json:
//   {"gameRecordPermit": "...", "accountLogoutReply": "{\"status\":1}", "answerAccountLogout": true,
//    "closePagesAtOnce": true, "bridgeObject": "TarvicManager", "channelId": "0000000", "uid": "...",
//    "nickName": "...", "packsList": {"ShowBtUI": 1, "datetime": "2026-01-01"} (or the reply text itself),
//    "acceptNickName": true, "cdKeys": {"CODE": ["1_1_100"]}, "neverReadMailNum": 0, "activityPage": true}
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

        // The scene object the server bridge's replies go to.
        std::string bridgeObject = "TarvicManager";
        std::string channelId;
        std::string uid = "10000001";
        std::string nickName;
        // What getPacksListT answers; nothing is sent while it is empty.
        std::string packsListReply;
        // Whether updateNickNameT succeeds; a success makes the name the one getNickNameT gives.
        bool acceptNickName = true;
        // Gift codes and the reward texts each grants; a code works once, any other code fails.
        std::map<std::string, std::vector<std::string>> cdKeys;
        int neverReadMailNum = 0;
        bool activityPage = true;
        // What getAddRankT answers.
        std::string rankReply = "{\"status\":1,\"data\":[]}";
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
    void SetChannelId(std::string channelId);
    void SetPacksListReply(std::string reply);
    void SetAcceptNickName(bool accept);
    void AddCdKey(std::string code, std::vector<std::string> rewards);
    // Changes the unread mail count and tells the bridge, as a new mail does.
    void SetNeverReadMailNum(int count);
    void SetActivityPage(bool shown);

    // The packs-list reply for the switches `param` (a JSON object): {"status":1,"param":<param>}.
    static std::string PacksListReply(const nlohmann::json& param);

    // Server pushes to the bridge object, as the SDK sends them.
    void PushUserItems(const std::vector<std::string>& rewards);
    void PushUserReward(const std::vector<std::string>& rewards);
    // A discounted purchase of pay point `chargeId` granting the comma-separated reward texts.
    void PushDiscount(int chargeId, const std::string& rewards);
    void PushLogin360();
    void PushLoginAnZhi();
    // Any message with any text to the bridge object (for replies the SDK would not make).
    void Send(const std::string& method, const std::string& text);

    // The gift codes used so far.
    std::set<std::string> usedCdKeys() const;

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
    static std::string Rewards(int status, const std::vector<std::string>& rewards);

    Settings settings_;
    std::set<std::string> usedCdKeys_;
    std::vector<Page> pages_;
    int appId_ = 0;
    bool initialized_ = false;
    bool started_ = false;
    std::weak_ptr<JavaPeerClass> class_;
};

} // namespace eng
