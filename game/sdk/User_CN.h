#pragma once
#include "game/sdk/IUser.h"

// The phone's user implementation: it starts the maker's Java SDK and reads the device locale; every other
// operation logs the not-implemented line and answers with a neutral value, as the phone's SDK module does.
class User_CN : public IUser {
public:
    static constexpr const char* kAccountClass = "com.games.gp.sdks.account.GPSDK";
    static constexpr const char* kGameCenterClass = "com.tarvic.gamecenter.sdk.offline.api.SdkAPI";
    static constexpr int kAppId = 100100;

    void doInit(SDKCallbackInf* inf) override;
    std::string getNickName() override;
    std::string getChannelId() override;
    void updateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string getUid() override;
    void getCDKey(const std::string& cdkey) override;
    void getCDKey(const std::string& cdkey, const SdkRewardAction& cb) override;
    void getAdPage() override;
    void showMailDialog() override;
    int getNeverReadMailNum() override;
    void getMailList(const SdkTextAction& cb) override;
    std::string getHelp() override;
    std::string getAbout() override;
    void jumpToFBPage(const std::string& url) override;
    void sendGameRequest(const std::string& message, const SdkIntAction& cb) override;
    void shareFackbook(const SdkBoolAction& cb, const std::string& imagePath) override;
    void showActivityDialog() override;
    void jumpToGP() override;
    void showGoogleReviewPage() override;
    void sendJoinGroupPageShow() override;
    bool isInstallFB() override;
    void exitGame() override;
    void uploadRankScore(int score, const SdkTextAction& cb) override;
    void getRankData(const SdkTextAction& cb) override;
    std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) override;
    bool getRemoteBooleanParam(const std::string& key, bool defaultVal) override;
    std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal) override;
    double getRemoteDoubleParam(const std::string& key, double defaultVal) override;
    void sendFBEvent(const std::string& eventName) override;
    void sendFBEvent(const std::string& eventName, const Datas& datas) override;
    void sendFBEvent(const std::string& eventName, double value) override;
    std::string getCountry() override;
    std::string getLanguage() override;
    void SetParamJson(int, int, int, int, const std::string&) override {}
    bool getActivityPage() override { return false; }

private:
    // The device locale's country or language code through the current activity; "" on any failure.
    static std::string LocalePart(const char* getter);
};
