#pragma once
#include "game/sdk/IPlat.h"

namespace LAdModule {

// The bridge off the phone: it supports nothing and never answers, so no configuration arrives.
class PlatEmpty : public IPlat {
public:
    bool HasAdType(const std::string&, AdType) override { return false; }
    void ShowAd(int, AdType, const AdDetail&) override {}
    void GetAdConfig(std::function<void(const std::string&)>) override {}
    std::string GetDefaultAdConfig() override { return {}; }
    void LoadAd(AdType, const std::vector<AdDetailPtr>&) override {}
    int GetBannerHeight() override { return 0; }
    bool IsBannerShown() override { return false; }
    void HideBanner() override {}
    void CloseFloatIcon() override {}
    void setEventObjName(const std::string&) override {}
    void SendZQLog(const std::string&, AdType, int, const std::string&, const std::string&) override {}
    void SendFirebaseLog(const std::string&, const std::string&) override {}
    void SendFacebookLog(const std::string&, const std::string&) override {}
    void log(const std::string&) override {}
};

} // namespace LAdModule
