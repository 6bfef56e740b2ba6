/*
 * Passes the game's account, mail, sharing, event and remote-parameter calls to the IUser that
 * VelkorControl picked. Init comes first: it builds the message receiver and hands it to the
 * implementation. Three places add logic of their own: updateUserInfo parks the caller's callback
 * in the implementation, delMails makes a temporary object to catch its answer, and the remote
 * getters return the caller's default unless the key has a non-empty text.
 */
#include "game/sdk/User.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "game/sdk/JsonHelper.h"
#include "game/sdk/OnStringResult.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/SdkText.h"
#include "game/sdk/VelkorControl.h"

namespace {
// Asked for on each call and not kept, because VelkorControl::Reset drops the implementation and a
// stored reference would then dangle.
IUser& Impl() {
    return VelkorControl::getUserImpl();
}
} // namespace

void User::Init() {
    eng::GameObject* go = eng::GameObject::Create(kReceiverObject);
    // The component has to exist before doInit, which takes a pointer to it; the Ref in callback
    // is what getInf hands out later.
    callback = go->AddComponent<SDKCallbackInf>();
    Impl().doInit(callback.get());
}

std::string User::getNickName() {
    return Impl().getNickName();
}

std::string User::getChannelId() {
    return Impl().getChannelId();
}

void User::updateUserInfo(const std::string& nickname, const std::string& phone, SdkReplyAction cb) {
    IUser& impl = Impl();
    // Stored before the request goes out, so an answer that comes back at once finds the right
    // callback. There is one slot: a second update before the first answer replaces the first
    // caller's callback.
    impl.mUpdateNicknameCallback = std::move(cb);
    impl.updateUserInfo(nickname, phone);
}

std::string User::getUid() {
    return Impl().getUid();
}

void User::getCDKey(const std::string& cdkey) {
    Impl().getCDKey(cdkey);
}

void User::getCDKey(const std::string& cdkey, const SdkRewardAction& cb) {
    Impl().getCDKey(cdkey, cb);
}

void User::getAdPage() {
    Impl().getAdPage();
}

void User::showMailDialog() {
    Impl().showMailDialog();
}

int User::getNeverReadMailNum() {
    return Impl().getNeverReadMailNum();
}

void User::getMailList(const SdkTextAction& cb) {
    Impl().getMailList(cb);
}

void User::delMails(const std::string& mailIds, SdkReplyAction cb) {
    // The lambda copies cb because the refusal path below still needs its own. The answer reaches
    // the receiver by object name and method name, not by pointer.
    OnStringResult* receiver = OnStringResult::createCallback("delMails", [cb](const std::string& answer) {
        // Stays 0, which reports failure, when the answer is not JSON, has no "status", or has one
        // that does not read as an integer. An answer of {"status":1} gives cb(true, answer).
        int status = 0;
        if (auto json = JsonHelper::ParseToJson(answer)) {
            if (auto it = json->find("status"); it != json->end()) status = SdkText::Int(SdkText::Of(*it)).value_or(0);
        }
        if (cb) cb(status == 1, answer);
    });
    if (Impl().delMail(mailIds, receiver->gameObject().name(), StringResultReceiver::METHOD)) return;
    // Refused: no answer will come, so the receiver goes now instead of waiting forever.
    eng::Object::Destroy(&receiver->gameObject());
    if (cb) cb(false, "");
}

std::string User::getHelp() {
    return Impl().getHelp();
}

std::string User::getAbout() {
    return Impl().getAbout();
}

void User::jumpToFBPage(const std::string& url) {
    Impl().jumpToFBPage(url);
}

void User::sendGameRequest(const std::string& message, const SdkIntAction& cb) {
    Impl().sendGameRequest(message, cb);
}

void User::shareFackbook(const SdkBoolAction& cb, const std::string& imagePath) {
    Impl().shareFackbook(cb, imagePath);
}

void User::showActivityDialog() {
    Impl().showActivityDialog();
}

void User::jumpToGP() {
    Impl().jumpToGP();
}

void User::showGoogleReviewPage() {
    Impl().showGoogleReviewPage();
}

void User::sendJoinGroupPageShow() {
    Impl().sendJoinGroupPageShow();
}

bool User::isInstallFB() {
    return Impl().isInstallFB();
}

void User::exitGame() {
    Impl().exitGame();
}

void User::uploadRankScore(int score, const SdkTextAction& cb) {
    Impl().uploadRankScore(score, cb);
}

void User::getRankData(const SdkTextAction& cb) {
    Impl().getRankData(cb);
}

std::string User::getRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    // With both the phone and the editor implementation the text getter hands back the default it
    // is given, so hasRemoteParam sees "" and the caller's defaultVal is returned.
    return hasRemoteParam(key) ? Impl().getRemoteStringParam(key, defaultVal) : defaultVal;
}

bool User::getRemoteBooleanParam(const std::string& key, bool defaultVal) {
    return hasRemoteParam(key) ? Impl().getRemoteBooleanParam(key, defaultVal) : defaultVal;
}

std::int64_t User::getRemoteLongParam(const std::string& key, std::int64_t defaultVal) {
    return hasRemoteParam(key) ? Impl().getRemoteLongParam(key, defaultVal) : defaultVal;
}

double User::getRemoteDoubleParam(const std::string& key, double defaultVal) {
    // In the editor the implementation is not asked at all, not even whether the key exists.
    if (eng::Application::isEditor()) return defaultVal;
    return hasRemoteParam(key) ? Impl().getRemoteDoubleParam(key, defaultVal) : defaultVal;
}

bool User::hasRemoteParam(const std::string& key) {
    // Asks with "" as the default, so an absent key and a key holding an empty text both count as
    // missing.
    return !Impl().getRemoteStringParam(key, "").empty();
}

void User::sendFBEvent(const std::string& eventName) {
    Impl().sendFBEvent(eventName);
}

void User::sendFBEvent(const std::string& eventName, const IUser::Datas& datas) {
    Impl().sendFBEvent(eventName, datas);
}

void User::sendFBEvent(const std::string& eventName, double value) {
    Impl().sendFBEvent(eventName, value);
}

std::string User::getCountryCode() {
    return Impl().getCountry();
}

std::string User::getLanguage() {
    return Impl().getLanguage();
}

void User::showToast(const std::string& message) {
    Impl().showToast(message);
}

void User::showTestToast(const std::string& message) {
    Impl().showTestToast(message);
}

void User::requestPermission(const std::string& name) {
    Impl().requestPermission(name);
}

void User::showTipsDialog(const std::string& message) {
    Impl().showTipsDialog(message);
}

void User::SetParamJson(int score, int chargeToday, int chargeTotal, int levelMax, const std::string& itemStr) {
    Impl().SetParamJson(score, chargeToday, chargeTotal, levelMax, itemStr);
}

bool User::getActivityPage() {
    return Impl().getActivityPage();
}
