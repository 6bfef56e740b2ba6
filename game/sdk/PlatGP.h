#pragma once
#include "engine/device/JavaClass.h"
#include "game/sdk/IPlat.h"

#include <optional>

namespace LAdModule {

// The bridge on the phone: static methods of the Java class "com.games.gp.sdks.AdAPIV2". When the
// class cannot be found every operation does nothing and answers false, 0 or an empty text.
class PlatGP : public IPlat {
public:
    static constexpr const char* kJavaClass = "com.games.gp.sdks.AdAPIV2";

    bool HasAdType(const std::string& platName, AdType type) override;
    void ShowAd(int position, AdType type, const AdDetail& item) override;
    void GetAdConfig(std::function<void(const std::string&)> callback) override;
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

private:
    // Null when the class is not there.
    const eng::JavaClass* java();

    std::optional<eng::JavaClass> _java;
};

} // namespace LAdModule
