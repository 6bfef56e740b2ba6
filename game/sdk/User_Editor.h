/*
 * Stands in for the phone's user services while the game runs in the editor. Simple getters return
 * constants, page and event calls do nothing, and the calls with answers are defined in the source
 * file. Operations not overridden here, such as showToast and SetParamJson, fall to IUser's own
 * versions.
 */
#pragma once
#include "game/sdk/IUser.h"

// The editor's user implementation: fixed answers, and the editor test server for nickname and mail.
class User_Editor : public IUser {
public:
    // Platform name sent along with each test-server request.
    static std::string PLAT();

    // Ignores the receiver: nothing in this class sends messages to it.
    void doInit(SDKCallbackInf*) override {}
    std::string getNickName() override { return "pc"; }
    std::string getChannelId() override { return "9999999"; }
    void updateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string getUid() override { return "123456789"; }
    void getCDKey(const std::string&) override {}
    void getCDKey(const std::string& cdkey, const SdkRewardAction& cb) override;
    void getAdPage() override {}
    void showMailDialog() override {}
    // A constant, so it does not follow what getMailList returns or what delMail removes.
    int getNeverReadMailNum() override { return 1; }
    void getMailList(const SdkTextAction& cb) override;
    // Returns true once the request is sent; the answer later goes to methodName on the object
    // called objectName.
    bool delMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) override;
    std::string getHelp() override { return "help_pc"; }
    std::string getAbout() override { return "about_pc"; }
    void jumpToFBPage(const std::string&) override {}
    void sendGameRequest(const std::string& message, const SdkIntAction& cb) override;
    void shareFackbook(const SdkBoolAction& cb, const std::string& imagePath) override;
    void showActivityDialog() override {}
    void jumpToGP() override {}
    void showGoogleReviewPage() override {}
    void sendJoinGroupPageShow() override {}
    bool isInstallFB() override { return true; }
    void exitGame() override {}
    void uploadRankScore(int score, const SdkTextAction& cb) override;
    void getRankData(const SdkTextAction& cb) override;
    // Returning the default unchanged makes User::hasRemoteParam report every key as missing, so
    // server parameters in the editor come from the stored values or the caller's default.
    std::string getRemoteStringParam(const std::string&, const std::string& defaultVal) override { return defaultVal; }
    bool getRemoteBooleanParam(const std::string&, bool defaultVal) override { return defaultVal; }
    std::int64_t getRemoteLongParam(const std::string&, std::int64_t defaultVal) override { return defaultVal; }
    double getRemoteDoubleParam(const std::string&, double defaultVal) override { return defaultVal; }
    void sendFBEvent(const std::string&) override {}
    void sendFBEvent(const std::string&, const Datas&) override {}
    void sendFBEvent(const std::string&, double) override {}
    // Fixed, so code that depends on the region behaves alike on each editor machine. The language
    // below is upper case, whereas Java's getLanguage gives lower case such as "zh".
    std::string getCountry() override { return "CN"; }
    std::string getLanguage() override { return "ZH"; }
};
