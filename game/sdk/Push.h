#pragma once
#include <functional>
#include <string>
#include <vector>

struct GameShowData;

// The facade's push module: ads, videos, banners and floating icons go to the ad module; the promotion wall
// answers with no game and a native ad with a failure, as the module does on the phone.
class Push {
public:
    void Init();
    void ShowAdAndVideo(int position, std::function<void(bool)> result);
    void ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                       std::function<void(bool)> result);
    void closeFloatIcon();
    void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, std::function<void(bool)> result);
    int GetBannerHeight();
    void HideBanner();
    bool HasBannerShow();
    // `isAD` asks the interstitial pool, otherwise the video pool.
    bool canPlayToday(int pos, bool isAD);
    bool isVideoReady();
    bool isAdReady(int position);
    void SetIsVIP(bool isVIP);
    std::string getVideoPosInfo();
    bool checkCanDisplayVideoEnter(int position);

    void GetGamePromotionData(bool isOnlyForOne, int position,
                              const std::function<void(const std::vector<GameShowData>*)>& callback);
    void SendGamePromotionLog(int, int) {}
    void CallPushEvent(const GameShowData&, int) {}
    void ShowNative(int position, int xOfLeft, int yOfBottom, int sizeOfHeight, const std::function<void(bool)>& cb,
                    int bgColor);
    void ShowNative2(int, int, int, int, int, const std::function<void(bool)>&, int) {}
    void HideNative() {}
    bool canShowMoreGame() { return false; }
    void startMoreGame() {}
};
