#pragma once
#include "engine/device/peers/SimulatedPeer.h"

#include <string>

namespace eng {

// The device locale as the activity reaches it: getResources() -> getConfiguration() -> field "locale" ->
// getCountry() / getLanguage(). It extends the registered activity class "android.app.Activity" (and makes
// that class and a current activity when there are none), so it registers after the activity.
// Configured by locale.json: {"country": "CN", "language": "zh"}.
class LocalePeer : public SimulatedPeer<LocalePeer> {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kResourcesClass = "android.content.res.Resources";
    static constexpr const char* kConfigurationClass = "android.content.res.Configuration";
    static constexpr const char* kLocaleClass = "java.util.Locale";
    static constexpr const char* kSettingsFile = "locale.json";

    struct Settings {
        std::string country = "CN";
        std::string language = "zh";
    };

    static Settings LoadSettings();
    static std::shared_ptr<LocalePeer> Register();
    static std::shared_ptr<LocalePeer> Register(Settings settings);

    void SetLocale(std::string country, std::string language);

private:
    Settings settings_;
};

} // namespace eng
