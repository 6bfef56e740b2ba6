#pragma once
#include "game/sdk/AdDetail.h"
#include "game/sdk/AdType.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace LAdModule {

// Everything the ad module asks of the outside: the configuration, unit support, loading and
// showing, banner and floating-icon control, and three analytics channels.
class IPlat {
public:
    virtual ~IPlat() = default;

    virtual bool HasAdType(const std::string& platName, AdType type) = 0;
    virtual void ShowAd(int position, AdType type, const AdDetail& item) = 0;
    // The callback gets the configuration text later, on the main thread.
    virtual void GetAdConfig(std::function<void(const std::string&)> callback) = 0;
    virtual std::string GetDefaultAdConfig() = 0;
    virtual void LoadAd(AdType poolType, const std::vector<AdDetailPtr>& items) = 0;
    virtual int GetBannerHeight() = 0;
    virtual bool IsBannerShown() = 0;
    virtual void HideBanner() = 0;
    virtual void CloseFloatIcon() = 0;
    virtual void setEventObjName(const std::string& name) = 0;
    virtual void SendZQLog(const std::string& plat, AdType type, int position, const std::string& message,
                           const std::string& unit) = 0;
    virtual void SendFirebaseLog(const std::string& category, const std::string& action) = 0;
    virtual void SendFacebookLog(const std::string& eventName, const std::string& data) = 0;
    virtual void log(const std::string& message) = 0;

    // The request object of one unit for the Java side.
    static nlohmann::ordered_json ToJson(AdType poolType, const AdDetail& detail);
};

} // namespace LAdModule
