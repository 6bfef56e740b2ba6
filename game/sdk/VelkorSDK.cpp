/*
 * Gives the game one static entry point for ads, analytics, log records, server parameters and
 * user services, each call passed to a module behind a null check. Init must run first: it keeps
 * the callback, stores the first open day, then replaces and starts the four modules through
 * tryInit. Server parameters come from the remote configuration, then from serverDynamicData, then
 * from the caller's default. Two listener lists carry package data and storage-permission
 * refusals, and Reset returns the static state to its starting values.
 */
#include "game/sdk/VelkorSDK.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/sdk/Analystics.h"
#include "game/sdk/DefaultSDKCallback.h"
#include "game/sdk/GameShowData.h"
#include "game/sdk/Push.h"
#include "game/sdk/SdkText.h"
#include "game/sdk/User.h"
#include "game/sdk/VelkorControl.h"
#include "game/sdk/__LogSender.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

using eng::Log;

namespace {

// Used whole, with nothing appended, by both Init and isFirstOpenDay.
constexpr const char* kFirstOpenDayKey = "first_open_day_";

// Listeners in the order they were added, each with a number, since two std::function values
// cannot be compared when one is to be removed.
template <class Fn> struct Listeners {
    std::vector<std::pair<int, Fn>> list;
    // Counts up from 1, so 0 is not given to a listener.
    int nextId = 1;

    int Add(Fn fn) {
        // An empty function also gets an entry and an id; Snapshot leaves it out later.
        list.emplace_back(nextId, std::move(fn));
        return nextId++;
    }
    void Remove(int id) {
        // An unknown or already removed id changes nothing.
        std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
    }
    // A copy, so a listener may add or remove listeners while they run.
    std::vector<Fn> Snapshot() const {
        // Empty functions are dropped, as calling one would throw. A listener removed during a
        // round still runs in that round, and one added during it waits for the next.
        std::vector<Fn> out;
        for (const auto& entry : list)
            if (entry.second) out.push_back(entry.second);
        return out;
    }
};

Listeners<std::function<void(const std::string&)>> gPackageListData;
Listeners<std::function<void()>> gRefuseStorage;

bool ResourceExists(const std::string& name) {
    // The endings let a resource be named without its extension; the empty one covers a name that
    // already has it.
    return eng::Resources::FindFile(name, {"", ".json", ".txt", ".xml", ".bytes", ".csv", ".png", ".jpg"}).has_value();
}

} // namespace

// While set, tryInit starts no module, and ShowAdAndVideo and ShowFloatIcon report success without
// showing anything.
bool VelkorSDK::test = false;
bool VelkorSDK::isAlreadyRefuseStoragePermission = false;
// Made at load time like the other three modules, so a call before Init finds an object that has
// not been started, not a null pointer.
std::shared_ptr<Push> VelkorSDK::push = std::make_shared<Push>();
// Empty until Init, which uses it as the sign that it has already run.
std::shared_ptr<SDKCallback> VelkorSDK::mInf;
std::string VelkorSDK::serverControlData;
std::map<std::string, std::string> VelkorSDK::serverDynamicData;
std::shared_ptr<Analystics> VelkorSDK::analys = std::make_shared<Analystics>();
std::shared_ptr<User> VelkorSDK::user = std::make_shared<User>();
std::shared_ptr<__LogSender> VelkorSDK::log = std::make_shared<__LogSender>();

void VelkorSDK::Reset() {
    test = false;
    isAlreadyRefuseStoragePermission = false;
    push = std::make_shared<Push>();
    // Emptying this is what lets the next Init run in full.
    mInf.reset();
    serverControlData.clear();
    serverDynamicData.clear();
    analys = std::make_shared<Analystics>();
    user = std::make_shared<User>();
    log = std::make_shared<__LogSender>();
    // Assigning a fresh value also restarts the ids at 1, so an id kept from before Reset may
    // match a new listener. Saved preferences, the first open day among them, are untouched.
    gPackageListData = {};
    gRefuseStorage = {};
}

// Numbers are not padded: day 5 of month 3 ends in "_3_5". The text is saved and later compared
// for equality, so a change of format would stop an already saved day from matching.
std::string VelkorSDK::TodayText() {
    const eng::DateTime now = eng::Clock::Now();
    return std::to_string(now.Year()) + "_" + std::to_string(now.Month()) + "_" + std::to_string(now.Day());
}

void VelkorSDK::Init(std::shared_ptr<SDKCallback> callback) {
    Log::Error("Init VelkorSDK");
    // A repeated call leaves the first callback and the running modules in place; the callback
    // passed with it is ignored.
    if (mInf) return;
    // A null callback is replaced by the default one, so mInf is set from here until Reset.
    mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();
    // Written only when nothing is stored, so later starts keep the day of the first one.
    if (eng::PlayerPrefs::GetString(kFirstOpenDayKey, "").empty()) {
        eng::PlayerPrefs::SetString(kFirstOpenDayKey, TodayText());
        if (!eng::PlayerPrefs::Save())
            Log::Warning("VelkorSDK: the first open day is not saved yet; it stays pending for the next save");
    }
    tryInit();
}

// Swaps in new modules and starts them in order. Pointers to the modules taken before this call
// refer to the replaced objects.
void VelkorSDK::tryInit() {
    if (test) return;
    try {
        // The store purchase machinery's payment module would be made and started first.
        analys = std::make_shared<Analystics>();
        push = std::make_shared<Push>();
        user = std::make_shared<User>();
        log = std::make_shared<__LogSender>();

        // A throw skips the starts after it: if analys->Init() throws, user is started while log
        // and push are not, yet all four pointers are set.
        user->Init();
        analys->Init();
        log->Init();
        push->Init();
    } catch (const std::exception& e) {
        // The failure goes no further than this warning, and a second Init does not retry because
        // mInf is already set.
        Log::Warning("Init VelkorSDK Fail:", e.what());
    }
}

// The returned id is the only means of removing the listener later.
int VelkorSDK::AddOnGotPackageListDataEvent(std::function<void(const std::string&)> listener) {
    return gPackageListData.Add(std::move(listener));
}

void VelkorSDK::RemoveOnGotPackageListDataEvent(int id) {
    gPackageListData.Remove(id);
}

bool VelkorSDK::HasOnGotPackageListDataListeners() {
    // Counts entries, so a registered empty function also makes this true.
    return !gPackageListData.list.empty();
}

void VelkorSDK::RaiseOnGotPackageListDataEvent(const std::string& data) {
    // Iterates over a copy, which keeps the loop valid when a listener adds or removes entries.
    for (auto& listener : gPackageListData.Snapshot())
        listener(data);
}

int VelkorSDK::AddOnRefuseStoragePermissionEvent(std::function<void()> listener) {
    const int id = gRefuseStorage.Add(std::move(listener));
    // A refusal may be reported before anybody listens. It is then delivered here, before the
    // caller has received its id.
    if (isAlreadyRefuseStoragePermission)
        for (auto& l : gRefuseStorage.Snapshot())
            l();
    return id;
}

void VelkorSDK::RemoveOnRefuseStoragePermissionEvent(int id) {
    gRefuseStorage.Remove(id);
}

bool VelkorSDK::HasOnRefuseStoragePermissionListeners() {
    return !gRefuseStorage.list.empty();
}

void VelkorSDK::ReportRefuseStoragePermission() {
    // With nobody listening the refusal is remembered for the first listener to come; otherwise it
    // is delivered now and the flag is left as it was.
    if (gRefuseStorage.list.empty()) {
        isAlreadyRefuseStoragePermission = true;
        return;
    }
    for (auto& l : gRefuseStorage.Snapshot())
        l();
}

UPlatType VelkorSDK::SDKPlat() {
    return VelkorControl::mPlat;
}

// ---- Ads and videos

void VelkorSDK::ShowAdAndVideo(int position, AdResult cb) {
    // The sign of the position picks the type: -1 means a video, 0 or 3 an ad.
    const PushType type = position < 0 ? PushType::Video : PushType::AD;
    if (!push || test) {
        // Passing test as the success flag covers both cases: true in test mode, false when there
        // is no push module. The callback runs before this returns.
        if (cb) cb(test, type, AdPlayResultCode::未知, 0);
        return;
    }
    // The callback moves into the lambda, which widens push's plain yes or no into the four values
    // AdResult takes; type is captured so the answer matches the request.
    push->ShowAdAndVideo(position, [cb = std::move(cb), type](bool ok) {
        if (cb) cb(ok, type, ok ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
    });
}

void VelkorSDK::ShowFloatIcon(int position, int offsetX, int offsetY, AdResult cb) {
    const PushType type = position < 0 ? PushType::Video : PushType::AD;
    if (!push || test) {
        if (cb) cb(test, type, AdPlayResultCode::未知, 0);
        return;
    }
    // Push takes the offsets as text, so an offset of -20 travels as "-20".
    push->ShowFloatIcon(position, std::to_string(offsetX), std::to_string(offsetY),
                        [cb = std::move(cb), type](bool ok) {
                            if (cb) cb(ok, type, ok ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
                        });
}

void VelkorSDK::closeFloatIcon() {
    // Test mode shows no icon, so there is none to close.
    if (push && !test) push->closeFloatIcon();
}

void VelkorSDK::ShowBanner(int position, SdkBoolAction cb) {
    // The short forms fill in defaults step by step: ShowBanner(3, cb) becomes (3, true, cb) and
    // then (3, "", true, cb).
    ShowBanner(position, true, std::move(cb));
}

void VelkorSDK::ShowBanner(int position, bool bottom, SdkBoolAction cb) {
    ShowBanner(position, std::string(), bottom, std::move(cb));
}

void VelkorSDK::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, SdkBoolAction cb) {
    // Only a missing module is handled here; unlike ads, banners reach push in test mode too.
    if (!push) {
        if (cb) cb(false);
        return;
    }
    push->ShowBanner(position, bgColor_argb, bottom, std::move(cb));
}

int VelkorSDK::GetBannerHeight() {
    Log::Debug("GetBannerHeight");
    return push ? push->GetBannerHeight() : 0;
}

void VelkorSDK::HideBanner() {
    if (push) push->HideBanner();
}

bool VelkorSDK::HasBannerShow() {
    return push && push->HasBannerShow();
}

bool VelkorSDK::hasAdType(PushType) {
    return true;
}

bool VelkorSDK::canPlayToday(int pos, PushType type) {
    // Push takes a flag, not a type: AD becomes true and any other type false.
    return push && push->canPlayToday(pos, type == PushType::AD);
}

void VelkorSDK::checkIsVideoReady(const SdkBoolAction& cb) {
    // The answer is known at once, so cb runs before this returns, with false when there is no
    // module.
    const bool ready = push && push->isVideoReady();
    if (cb) cb(ready);
}

void VelkorSDK::checkIsScreenAdReady(int position, const SdkBoolAction& cb) {
    const bool ready = push && push->isAdReady(position);
    if (cb) cb(ready);
}

bool VelkorSDK::checkCanDisplayVideoEnter(int position) {
    return push && push->checkCanDisplayVideoEnter(position);
}

std::vector<int> VelkorSDK::getVideoDisplayPosInfo() {
    return push ? ReadPositions(push->getVideoPosInfo()) : std::vector<int>{};
}

// Reads a JSON array of positions and skips elements that do not read as integers, so [3, "x", 5]
// gives 3 and 5.
std::vector<int> VelkorSDK::ReadPositions(const std::string& text) {
    std::vector<int> positions;
    // With exceptions turned off, malformed or empty text yields a discarded value, which is not
    // an array and so ends in an empty list.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_array()) return positions;
    for (const auto& element : json)
        if (std::optional<int> p = SdkText::Int(SdkText::Of(element))) positions.push_back(*p);
    return positions;
}

void VelkorSDK::SetIsVIP(bool isVIP) {
    if (push) push->SetIsVIP(isVIP);
}

void VelkorSDK::ShowNative(int position, int xOfLeft, int yOfBottom, int sizeOfHeight, const SdkBoolAction& cb,
                           int bgColor) {
    // Without a push module cb is not run.
    if (push) push->ShowNative(position, xOfLeft, yOfBottom, sizeOfHeight, cb, bgColor);
}

void VelkorSDK::ShowNativeHorizontalCenter(int position, int yOfBottom, int sizeOfHeight, const SdkBoolAction& cb,
                                           int bgColor) {
    // Centring is asked for by passing -1 as the left offset.
    ShowNative(position, -1, yOfBottom, sizeOfHeight, cb, bgColor);
}

void VelkorSDK::ShowNative2(int position, int x, int y, int width, int height, const SdkBoolAction& cb, int bgColor) {
    if (push) push->ShowNative2(position, x, y, width, height, cb, bgColor);
}

void VelkorSDK::HideNative() {
    if (push) push->HideNative();
}

bool VelkorSDK::canShowMoreGame() {
    return push && push->canShowMoreGame();
}

void VelkorSDK::startMoreGame() {
    if (push) push->startMoreGame();
}

void VelkorSDK::GetGamePromotionData(bool isOnlyForOne, int positioin, const PromotionResult& cb) {
    Log::Error("GetGamePromotionData");
    // The result comes only through cb, which is not run when push is missing.
    if (push) push->GetGamePromotionData(isOnlyForOne, positioin, cb);
}

void VelkorSDK::SendGamePromotionLog(int position, int adId) {
    if (push) push->SendGamePromotionLog(position, adId);
}

void VelkorSDK::CallPushEvent(const GameShowData& item, int position) {
    if (push) push->CallPushEvent(item, position);
}

// ---- Analytics

void VelkorSDK::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    Log::Error("SendStreamEvent:", eventName, ", ", param, ", ", SdkText::Bool(newUserEvent));
    if (analys) analys->SendStreamEvent(eventName, param, newUserEvent);
}

void VelkorSDK::SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) {
    // Logged before the null check, so the call leaves a trace either way; the last part is empty
    // when the module is missing.
    Log::Error("SendStreamEventJson:", eventName, ", ", json, ", ", SdkText::Bool(newUserEvent), ", ",
               analys ? "Analystics" : "");
    if (analys) analys->SendStreamEventJson(eventName, json, newUserEvent);
}

void VelkorSDK::SendGPLog(const std::string& category, const std::string& action, const std::string& label) {
    if (analys) analys->SendLog(category, action, label);
}

void VelkorSDK::SendViewCharges(const std::string& pageName, const std::vector<int>& ids) {
    if (analys) analys->SendViewCharges(pageName, ids);
}

void VelkorSDK::SendCallCharge(const std::string& pageName, int chargeId) {
    if (analys) analys->SendCallCharge(pageName, chargeId);
}

void VelkorSDK::SendChargeSuccess(const std::string& pageName, int chargeId) {
    if (analys) analys->SendChargeSuccess(pageName, chargeId);
}

// ---- Log records

void VelkorSDK::SendStartGameLog() {
    if (log) log->SendStartGameLog();
}

void VelkorSDK::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection) {
    if (log) log->SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void VelkorSDK::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) {
    if (log) log->SendConsumeLog(isBuyItem, costCount, coinOrDiamondId, itemIdFor, consumePath);
}

void VelkorSDK::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    if (log) log->SendPageLog(isPage, from, to, mark);
}

// ---- Server parameters

namespace {
// present tells a key stored with an empty text from a key that is not stored, since both return
// an empty string.
std::string StoredParam(const std::string& key, bool& present) {
    auto it = VelkorSDK::serverDynamicData.find(key);
    present = it != VelkorSDK::serverDynamicData.end();
    return present ? it->second : std::string();
}
} // namespace

// A remote value wins over a stored one. A stored integer is true only above zero: "2" gives true,
// "0" and "-1" give false, and text that is not an integer gives defaultVal.
bool VelkorSDK::GetServerParamB(const std::string& key, bool defaultVal) {
    if (hasRemoteConfig(key)) return getRemoteBooleanParam(key, defaultVal);
    bool present = false;
    const std::optional<int> v = SdkText::Int(StoredParam(key, present));
    return v ? *v > 0 : defaultVal;
}

int VelkorSDK::GetServerParamI(const std::string& key, int deaultVal) {
    // The remote value is 64 bits wide, so only numbers within int's range come through unchanged.
    if (hasRemoteConfig(key)) return static_cast<int>(getRemoteLongParam(key, deaultVal));
    bool present = false;
    return SdkText::Int(StoredParam(key, present)).value_or(deaultVal);
}

float VelkorSDK::GetServerParamF(const std::string& key, float deaultVal) {
    // The default widens to double and back without change, while a remote double is rounded to
    // the nearest float.
    if (hasRemoteConfig(key)) return static_cast<float>(getRemoteDoubleParam(key, deaultVal));
    bool present = false;
    return SdkText::Float(StoredParam(key, present)).value_or(deaultVal);
}

std::string VelkorSDK::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    if (hasRemoteConfig(key)) return getRemoteStringParam(key, defaultVal);
    bool present = false;
    std::string stored = StoredParam(key, present);
    // Unlike the numeric readers this tests present, so a text stored as empty is returned as
    // empty. A remote empty text counts as missing and falls through to the stored one.
    return present ? stored : defaultVal;
}

bool VelkorSDK::hasRemoteConfig(const std::string& key) {
    // False without a user module, which sends the GetServerParam calls straight to the stored
    // values.
    return user && user->hasRemoteParam(key);
}

std::string VelkorSDK::getRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return user ? user->getRemoteStringParam(key, defaultVal) : defaultVal;
}

bool VelkorSDK::getRemoteBooleanParam(const std::string& key, bool defaultVal) {
    return user ? user->getRemoteBooleanParam(key, defaultVal) : defaultVal;
}

std::int64_t VelkorSDK::getRemoteLongParam(const std::string& key, std::int64_t defaultVal) {
    return user ? user->getRemoteLongParam(key, defaultVal) : defaultVal;
}

double VelkorSDK::getRemoteDoubleParam(const std::string& key, double defaultVal) {
    return user ? user->getRemoteDoubleParam(key, defaultVal) : defaultVal;
}

bool VelkorSDK::isFirstOpenDay() {
    // True while the clock still shows the day Init saved: "_3_5" stored and "_3_6" today gives
    // false. Before the first Init the stored text is empty, so this is false.
    return TodayText() == eng::PlayerPrefs::GetString(kFirstOpenDayKey, "");
}

// ---- User services

void VelkorSDK::uploadRankScore(int score, const SdkTextAction& cb) {
    // With no module the callback still gets an empty text, so the caller is not left waiting;
    // getRankData does the same.
    if (user)
        user->uploadRankScore(score, cb);
    else if (cb)
        cb("");
}

void VelkorSDK::getRankData(const SdkTextAction& cb) {
    if (user)
        user->getRankData(cb);
    else if (cb)
        cb("");
}

void VelkorSDK::ShareFacebook(const SdkBoolAction& cb, const std::string& imagePath) {
    // Here a missing module means cb is not run, unlike the rank calls.
    if (user) user->shareFackbook(cb, imagePath);
}

void VelkorSDK::ShareFacebookDynmic(const SdkBoolAction&) {}

void VelkorSDK::jumpToFBPage(const std::string& url) {
    if (user) user->jumpToFBPage(url);
}

void VelkorSDK::sendGameRequest(const std::string& message, const SdkIntAction& cb) {
    if (user) user->sendGameRequest(message, cb);
}

void VelkorSDK::jumpToGP() {
    if (user) user->jumpToGP();
}

void VelkorSDK::showGoogleReviewPage() {
    if (user) user->showGoogleReviewPage();
}

void VelkorSDK::requestPermission(const std::string& name) {
    if (user) user->requestPermission(name);
}

void VelkorSDK::showTestToast(const std::string& message) {
    if (user) user->showTestToast(message);
}

void VelkorSDK::sendJoinGroupPageShowLog() {
    if (user) user->sendJoinGroupPageShow();
}

void VelkorSDK::showComplaintDialog() {
    // The complaint dialog is opened through the implementation's activity dialog; it has no
    // operation of its own.
    if (user) user->showActivityDialog();
}

void VelkorSDK::ExitGame() {
    if (user) user->exitGame();
}

bool VelkorSDK::isInstallFB() {
    return user && user->isInstallFB();
}

std::string VelkorSDK::getCountryCode() {
    return user ? user->getCountryCode() : std::string();
}

std::string VelkorSDK::getLanguage() {
    return user ? user->getLanguage() : std::string();
}

void VelkorSDK::showToast(const std::string& message) {
    Log::Error("ShowToast: ", message, ", ", user ? "User" : "");
    if (user) user->showToast(message);
}

void VelkorSDK::sendFBEvent(const std::string& eventName) {
    if (user) user->sendFBEvent(eventName);
}

void VelkorSDK::sendFBEvent(const std::string& eventName, const std::map<std::string, std::string>& data) {
    if (user) user->sendFBEvent(eventName, data);
}

void VelkorSDK::sendFBEvent(const std::string& eventName, double value) {
    if (user) user->sendFBEvent(eventName, value);
}

void VelkorSDK::sendCompleLevelEvent(int level) {
    // Event and parameter names are Facebook's predefined ones and must stay exact. The level
    // travels as text: level 12 gives fb_level "12".
    sendFBEvent("fb_mobile_level_achieved", std::map<std::string, std::string>{{"fb_level", std::to_string(level)}});
}

void VelkorSDK::sendCompletedTutorialEvent() {
    sendFBEvent("fb_mobile_tutorial_completion");
}

void VelkorSDK::SetParamJson(int score, int chargeToday, int chargeTotal, int levelMax, const std::string& itemStr) {
    if (user) user->SetParamJson(score, chargeToday, chargeTotal, levelMax, itemStr);
}

bool VelkorSDK::getActivityPage() {
    return user && user->getActivityPage();
}

// Arranges for the tips to be shown if storage permission is refused. The listener's id is not
// kept, so it stays registered until Reset, and each call adds another.
void VelkorSDK::checkObbStoragePermission(const std::string& testRes, const std::string& tips) {
    // Checked in the editor only, where a mistyped resource name can still be corrected; the
    // listener is added regardless.
    if (eng::Application::isEditor() && !ResourceExists(testRes))
        Log::Error("资源加载失败， 请确认checkObbStoragePermission接口传的testRes资源存在[", testRes, "]");
    // Both texts are copied because the listener outlives this call. If a refusal was already
    // noted, it runs before this returns.
    AddOnRefuseStoragePermissionEvent([testRes, tips] {
        // Catching here keeps a failure in this listener from stopping those after it.
        try {
            Log::Error("OnRefuseStoragePermissionEvent...");
            // A refusal matters only when the test resource cannot be found, so the dialog is
            // skipped if it can. user is read when the refusal arrives, so the module current at
            // that time shows it.
            if (!ResourceExists(testRes) && user) user->showTipsDialog(tips);
        } catch (const std::exception& e) {
            Log::Error("Exception: ", e.what());
        }
    });
}
