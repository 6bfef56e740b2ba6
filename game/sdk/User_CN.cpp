/*
 * Starts the Java SDK on the phone and reads the country and language from the device's
 * configuration. doInit walks through the account class, the game-centre class and the current
 * activity in a fixed order, and stops at the first failure. The remaining operations log their
 * name through printNotImpl and return an empty, zero, false or default value, so callers need no
 * platform check of their own.
 */
#include "game/sdk/User_CN.h"

#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaObject.h"

using namespace eng;

void User_CN::doInit(SDKCallbackInf*) {
    // Each step needs the one before; the first that fails ends the start-up without a word.
    JavaClass account = JavaClass::Find(kAccountClass);
    if (!account) return;
    // A failed call here also stops the start-up, so the game-centre class is not touched unless
    // the account class answers. The id is only logged, not kept for getChannelId.
    JavaResult<std::string> cid = account.CallStatic<std::string>("getChannelId");
    if (!cid) return;
    Log::Debug("cid=", *cid);

    JavaClass api = JavaClass::Find(kGameCenterClass);
    if (!api) return;
    JavaObjectPtr activity = JavaBridge::CurrentActivity();
    if (!activity) return;
    const bool started = api.CallStatic("initAPIT", activity, kAppId, "").ok();
    // The activity reference is let go as soon as initAPIT returns, whether it succeeded or not,
    // and is not held across doInit.
    activity.reset();
    if (!started) return;
    // Runs only after initAPIT succeeded; its own result is not looked at.
    api.CallStatic("doInit", 1, "");
}

// Follows activity, getResources(), getConfiguration() and the locale field, then calls the named
// getter on the locale. With a device set to Chinese (China), "getCountry" gives "CN" and
// "getLanguage" gives "zh".
std::string User_CN::LocalePart(const char* getter) {
    JavaObjectPtr activity = JavaBridge::CurrentActivity();
    if (!activity) return {};
    JavaResult<JavaObjectPtr> resources = activity->Call<JavaObjectPtr>("getResources");
    // Each step is tested twice: the result is empty when the Java call failed, and the pointer
    // inside is null when Java returned null.
    if (!resources || !*resources) return {};
    JavaResult<JavaObjectPtr> config = (*resources)->Call<JavaObjectPtr>("getConfiguration");
    if (!config || !*config) return {};
    // In Android's Configuration the locale is a public field, so it is read with Get and not with
    // Call.
    JavaResult<JavaObjectPtr> locale = (*config)->Get<JavaObjectPtr>("locale");
    if (!locale || !*locale) return {};
    return (*locale)->Call<std::string>(getter).value_or("");
}

std::string User_CN::getCountry() {
    return LocalePart("getCountry");
}

std::string User_CN::getLanguage() {
    return LocalePart("getLanguage");
}

std::string User_CN::getNickName() {
    printNotImpl("getNickName");
    return {};
}

std::string User_CN::getChannelId() {
    printNotImpl("getChannelId");
    return {};
}

void User_CN::updateUserInfo(const std::string&, const std::string&) {
    printNotImpl("updateUserInfo");
}

std::string User_CN::getUid() {
    printNotImpl("getUid");
    return {};
}

void User_CN::getCDKey(const std::string&) {
    printNotImpl("getCDKey");
}

void User_CN::getCDKey(const std::string&, const SdkRewardAction&) {
    printNotImpl("getCDKey");
}

void User_CN::getAdPage() {
    printNotImpl("getAdPage");
}

void User_CN::showMailDialog() {
    printNotImpl("showMailDialog");
}

int User_CN::getNeverReadMailNum() {
    printNotImpl("getNeverReadMailNum");
    return 0;
}

void User_CN::getMailList(const SdkTextAction& cb) {
    printNotImpl("getMailList");
    // Answers with an empty text at once, so a caller waiting for the list can go on.
    if (cb) cb("");
}

std::string User_CN::getHelp() {
    printNotImpl("getHelp");
    return {};
}

std::string User_CN::getAbout() {
    printNotImpl("getAbout");
    return {};
}

void User_CN::jumpToFBPage(const std::string&) {
    printNotImpl("jumpToFBPage");
}

// cb is not run here, nor in the share and rank calls below, so game code must not wait for it on
// the phone.
void User_CN::sendGameRequest(const std::string&, const SdkIntAction&) {
    printNotImpl("sendGameRequest");
}

void User_CN::shareFackbook(const SdkBoolAction&, const std::string&) {
    printNotImpl("shareFackbook");
}

void User_CN::showActivityDialog() {
    printNotImpl("showActivityDialog");
}

void User_CN::jumpToGP() {
    printNotImpl("jumpToGP");
}

void User_CN::showGoogleReviewPage() {
    printNotImpl("showGoogleReviewPage");
}

void User_CN::sendJoinGroupPageShow() {
    printNotImpl("sendJoinGroupPageShow");
}

bool User_CN::isInstallFB() {
    printNotImpl("isInstallFB");
    return false;
}

void User_CN::exitGame() {
    printNotImpl("exitGame");
}

void User_CN::uploadRankScore(int, const SdkTextAction&) {
    printNotImpl("uploadRankScore");
}

void User_CN::getRankData(const SdkTextAction&) {
    printNotImpl("getRankData");
}

std::string User_CN::getRemoteStringParam(const std::string&, const std::string& defaultVal) {
    printNotImpl("getRemoteStringParam");
    // Handing back the default matters to User::hasRemoteParam: it asks with "" and gets "" back,
    // which marks the key as missing.
    return defaultVal;
}

bool User_CN::getRemoteBooleanParam(const std::string&, bool defaultVal) {
    printNotImpl("getRemoteBooleanParam");
    return defaultVal;
}

std::int64_t User_CN::getRemoteLongParam(const std::string&, std::int64_t defaultVal) {
    printNotImpl("getRemoteLongParam");
    return defaultVal;
}

double User_CN::getRemoteDoubleParam(const std::string&, double defaultVal) {
    printNotImpl("getRemoteDoubleParam");
    return defaultVal;
}

void User_CN::sendFBEvent(const std::string&) {
    printNotImpl("sendFBEvent");
}

void User_CN::sendFBEvent(const std::string&, const Datas&) {
    printNotImpl("sendFBEvent");
}

void User_CN::sendFBEvent(const std::string&, double) {
    printNotImpl("sendFBEvent");
}
