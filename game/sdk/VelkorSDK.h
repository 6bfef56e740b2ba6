#pragma once
#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/PushType.h"
#include "game/sdk/SdkActions.h"
#include "game/sdk/UPlatType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Analystics;
class Push;
class SDKCallback;
class User;
class __LogSender;
struct GameShowData;

// The static facade of the maker's SDK: ads and videos, analytics, log records, user services, server
// parameters and the promotion wall. Every operation that needs a module answers with its fallback (and calls
// its callback once with it) when that module is gone. Main thread only.
class VelkorSDK {
public:
    using AdResult = std::function<void(bool ok, PushType type, AdPlayResultCode code, int cd)>;
    using PromotionResult = std::function<void(const std::vector<GameShowData>*)>;

    static bool test;
    static bool isAlreadyRefuseStoragePermission;
    static std::shared_ptr<Push> push;
    static std::shared_ptr<SDKCallback> mInf;
    static std::string serverControlData;
    static std::map<std::string, std::string> serverDynamicData;
    static std::shared_ptr<Analystics> analys;
    static std::shared_ptr<User> user;
    static std::shared_ptr<__LogSender> log;

    // Start-up: keeps the first callback (or a DefaultSDKCallback), stamps the first open day once and starts
    // the modules. A second call changes nothing.
    static void Init(std::shared_ptr<SDKCallback> callback);

    // Listeners of the server control text; the returned id removes one.
    static int AddOnGotPackageListDataEvent(std::function<void(const std::string&)> listener);
    static void RemoveOnGotPackageListDataEvent(int id);
    static bool HasOnGotPackageListDataListeners();
    static void RaiseOnGotPackageListDataEvent(const std::string& data);
    // Listeners of a refused storage permission. Once a refusal came, every addition runs all listeners.
    static int AddOnRefuseStoragePermissionEvent(std::function<void()> listener);
    static void RemoveOnRefuseStoragePermissionEvent(int id);
    static bool HasOnRefuseStoragePermissionListeners();
    // Runs the listeners, or latches the refusal when there are none.
    static void ReportRefuseStoragePermission();

    static UPlatType SDKPlat();

    // Ads and videos. A negative position is a rewarded video.
    static void ShowAdAndVideo(int position, AdResult cb = {});
    static void ShowFloatIcon(int position, int offsetX, int offsetY, AdResult cb = {});
    static void closeFloatIcon();
    static void ShowBanner(int position, SdkBoolAction cb = {});
    static void ShowBanner(int position, bool bottom, SdkBoolAction cb = {});
    static void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, SdkBoolAction cb = {});
    static int GetBannerHeight();
    static void HideBanner();
    static bool HasBannerShow();
    static bool hasAdType(PushType type);
    static bool canPlayToday(int pos, PushType type);
    static void checkIsVideoReady(const SdkBoolAction& cb);
    static void checkIsScreenAdReady(int position, const SdkBoolAction& cb);
    static bool checkCanDisplayVideoEnter(int position);
    static std::vector<int> getVideoDisplayPosInfo();
    // The whole numbers of a JSON array, element by element; elements that do not read are skipped.
    static std::vector<int> ReadPositions(const std::string& json);
    static void SetIsVIP(bool isVIP);
    static void ShowNative(int position, int xOfLeft, int yOfBottom, int sizeOfHeight, const SdkBoolAction& cb,
                           int bgColor);
    static void ShowNativeHorizontalCenter(int position, int yOfBottom, int sizeOfHeight, const SdkBoolAction& cb,
                                           int bgColor);
    static void ShowNative2(int position, int x, int y, int width, int height, const SdkBoolAction& cb, int bgColor);
    static void HideNative();
    static bool canShowMoreGame();
    static void startMoreGame();
    static void GetGamePromotionData(bool isOnlyForOne, int positioin, const PromotionResult& cb);
    static void SendGamePromotionLog(int position, int adId);
    static void CallPushEvent(const GameShowData& item, int position);

    // Analytics.
    static void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent);
    static void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent);
    static void SendGPLog(const std::string& category, const std::string& action, const std::string& label);
    static void SendViewCharges(const std::string& pageName, const std::vector<int>& ids);
    static void SendCallCharge(const std::string& pageName, int chargeId);
    static void SendChargeSuccess(const std::string& pageName, int chargeId);

    // Log records.
    static void SendStartGameLog();
    static void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection);
    static void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);
    static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);

    // Server parameters: a remote one when the user module has it, else the server's control data, else the
    // default.
    static bool GetServerParamB(const std::string& key, bool defaultVal);
    static int GetServerParamI(const std::string& key, int deaultVal);
    static float GetServerParamF(const std::string& key, float deaultVal);
    static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
    static bool hasRemoteConfig(const std::string& key);
    static std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal);
    static bool getRemoteBooleanParam(const std::string& key, bool defaultVal);
    static std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal);
    static double getRemoteDoubleParam(const std::string& key, double defaultVal);
    // Whether today is the day the game was first opened.
    static bool isFirstOpenDay();

    // User services.
    static void uploadRankScore(int score, const SdkTextAction& cb);
    static void getRankData(const SdkTextAction& cb);
    static void ShareFacebook(const SdkBoolAction& cb, const std::string& imagePath);
    static void ShareFacebookDynmic(const SdkBoolAction& cb);
    static void jumpToFBPage(const std::string& url);
    static void sendGameRequest(const std::string& message, const SdkIntAction& cb);
    static void jumpToGP();
    static void showGoogleReviewPage();
    static void requestPermission(const std::string& name);
    static void showTestToast(const std::string& message);
    static void sendJoinGroupPageShowLog();
    static void showComplaintDialog();
    static void ExitGame();
    static bool isInstallFB();
    static std::string getCountryCode();
    static std::string getLanguage();
    static void showToast(const std::string& message);
    static void sendFBEvent(const std::string& eventName);
    static void sendFBEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
    static void sendFBEvent(const std::string& eventName, double value);
    static void sendCompleLevelEvent(int level);
    static void sendCompletedTutorialEvent();
    static void SetParamJson(int score, int chargeToday, int chargeTotal, int levelMax, const std::string& itemStr);
    static bool getActivityPage();
    // Shows `tips` when the storage permission is refused and the resource `testRes` cannot be loaded.
    static void checkObbStoragePermission(const std::string& testRes, const std::string& tips);

    // Back to a fresh facade; the SDK module does it as an engine starts and ends.
    static void Reset();

    // "2024_3_5" for 5 March 2024.
    static std::string TodayText();

private:
    static void tryInit();
};
