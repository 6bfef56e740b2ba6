#pragma once
#include "engine/core/Ref.h"
#include "game/sdk/IUser.h"

#include <cstdint>
#include <string>

class SDKCallbackInf;

// The facade's user module: forwards to the implementation VelkorControl chose, and owns the receiver of the
// Java SDK's messages.
class User {
public:
    static constexpr const char* kReceiverObject = "JavaCallback11";

    eng::Ref<SDKCallbackInf> callback;

    SDKCallbackInf* getInf() const { return callback.get(); }

    // Makes the message receiver and starts the Java SDK.
    void Init();

    std::string getNickName();
    std::string getChannelId();
    void updateUserInfo(const std::string& nickname, const std::string& phone, SdkReplyAction cb);
    std::string getUid();
    void getCDKey(const std::string& cdkey);
    void getCDKey(const std::string& cdkey, const SdkRewardAction& cb);
    void getAdPage();
    void showMailDialog();
    int getNeverReadMailNum();
    void getMailList(const SdkTextAction& cb);
    // Deletes mails; cb gets whether the answer's "status" is 1, and (false, "") at once when refused.
    void delMails(const std::string& mailIds, SdkReplyAction cb);
    std::string getHelp();
    std::string getAbout();
    void jumpToFBPage(const std::string& url);
    void sendGameRequest(const std::string& message, const SdkIntAction& cb);
    void shareFackbook(const SdkBoolAction& cb, const std::string& imagePath);
    void showActivityDialog();
    void jumpToGP();
    void showGoogleReviewPage();
    void sendJoinGroupPageShow();
    bool isInstallFB();
    void exitGame();
    void uploadRankScore(int score, const SdkTextAction& cb);
    void getRankData(const SdkTextAction& cb);
    std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal);
    bool getRemoteBooleanParam(const std::string& key, bool defaultVal);
    std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal);
    double getRemoteDoubleParam(const std::string& key, double defaultVal);
    // Whether the implementation has a non-empty remote text under `key`.
    bool hasRemoteParam(const std::string& key);
    void sendFBEvent(const std::string& eventName);
    void sendFBEvent(const std::string& eventName, const IUser::Datas& datas);
    void sendFBEvent(const std::string& eventName, double value);
    std::string getCountryCode();
    std::string getLanguage();
    void showToast(const std::string& message);
    void showTestToast(const std::string& message);
    void requestPermission(const std::string& name);
    void showTipsDialog(const std::string& message);
    void SetParamJson(int score, int chargeToday, int chargeTotal, int levelMax, const std::string& itemStr);
    bool getActivityPage();
};
