/*
 * Declares the IPlat implementation that PlatManager creates on platforms other than Android,
 * which lets the ad code call one interface everywhere. It has no fields and needs no setup before
 * use.
 */
#pragma once
#include "game/sdk/IPlat.h"

namespace LAdModule {

// The bridge off the phone: it supports nothing and never answers, so no configuration arrives.
class PlatEmpty : public IPlat {
public:
    bool HasAdType(const std::string& platName, AdType type) override;
    void ShowAd(int position, AdType type, const AdDetail& item) override;
    // The callback is dropped without being called, so nothing that must happen may depend on it.
    void GetAdConfig(std::function<void(const std::string&)> callback) override;
    // Empty text here means that there is no built-in configuration either.
    std::string GetDefaultAdConfig() override;
    void LoadAd(AdType poolType, const std::vector<AdDetailPtr>& items) override;
    int GetBannerHeight() override;
    bool IsBannerShown() override;
    void HideBanner() override;
    void CloseFloatIcon() override;
    void setEventObjName(const std::string& name) override;
    void SendZQLog(const std::string& plat, AdType type, int position, const std::string& message,
                   const std::string& unit) override;
    void SendFirebaseLog(const std::string& category, const std::string& action) override;
    void SendFacebookLog(const std::string& eventName, const std::string& data) override;
    void log(const std::string& message) override;
};

} // namespace LAdModule
