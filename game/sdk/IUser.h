#pragma once
#include "game/sdk/SdkActions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class SDKCallbackInf;

// A user implementation: account, mail, ranks, remote parameters, social events, locale, toasts.
class IUser : public std::enable_shared_from_this<IUser> {
public:
    using Datas = std::map<std::string, std::string>;

    // The answer to updateUserInfo.
    SdkReplyAction mUpdateNicknameCallback;

    virtual ~IUser() = default;

    virtual void doInit(SDKCallbackInf* inf) = 0;
    virtual std::string getNickName() = 0;
    virtual std::string getChannelId() = 0;
    virtual void updateUserInfo(const std::string& nickname, const std::string& phone) = 0;
    virtual std::string getUid() = 0;
    virtual void getCDKey(const std::string& cdkey) = 0;
    virtual void getCDKey(const std::string& cdkey, const SdkRewardAction& cb) = 0;
    virtual void getAdPage() = 0;
    virtual void showMailDialog() = 0;
    virtual int getNeverReadMailNum() = 0;
    virtual void getMailList(const SdkTextAction& cb) = 0;
    // Asks to delete mails; the answer goes as `methodName` to the scene object `objectName`. False when
    // the request was refused and no answer will come.
    virtual bool delMail(const std::string& /*mailIds*/, const std::string& /*objectName*/,
                         const std::string& /*methodName*/) {
        return false;
    }
    virtual std::string getHelp() = 0;
    virtual std::string getAbout() = 0;
    virtual void jumpToFBPage(const std::string& url) = 0;
    virtual void sendGameRequest(const std::string& message, const SdkIntAction& cb) = 0;
    virtual void shareFackbook(const SdkBoolAction& cb, const std::string& imagePath) = 0;
    virtual void showActivityDialog() = 0;
    virtual void jumpToGP() = 0;
    virtual void showGoogleReviewPage() = 0;
    virtual void sendJoinGroupPageShow() = 0;
    virtual bool isInstallFB() = 0;
    virtual void exitGame() = 0;
    virtual void uploadRankScore(int score, const SdkTextAction& cb) = 0;
    virtual void getRankData(const SdkTextAction& cb) = 0;
    virtual std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) = 0;
    virtual bool getRemoteBooleanParam(const std::string& key, bool defaultVal) = 0;
    virtual std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal) = 0;
    virtual double getRemoteDoubleParam(const std::string& key, double defaultVal) = 0;
    virtual void sendFBEvent(const std::string& eventName) = 0;
    virtual void sendFBEvent(const std::string& eventName, const Datas& datas) = 0;
    virtual void sendFBEvent(const std::string& eventName, double value) = 0;
    virtual std::string getCountry() = 0;
    virtual std::string getLanguage() = 0;
    virtual void showToast(const std::string&) {}
    virtual void showTestToast(const std::string&) {}
    virtual void showTipsDialog(const std::string&) {}
    virtual void requestPermission(const std::string&) {}
    virtual void SetParamJson(int, int, int, int, const std::string&) {}
    virtual bool getActivityPage() { return false; }

    // The answer to updateUserInfo: success for an empty answer or an object whose "status" reads 1.
    void updateUserInfoResultCallback(const std::string& data);
    // A gift-code answer turned into its items.
    void callCDKeyCallback(const std::string& data, const SdkRewardAction& cb);
    // `method` + "方法在平台(" + the platform name + ")没有实现" on the error log.
    static void printNotImpl(const std::string& method);
};
