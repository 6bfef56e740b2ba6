#pragma once
#include "engine/device/JavaValue.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <string>

namespace eng {

// The program's Android activity, made current on the bridge, with the part of the platform it leads to:
// getResources() -> getConfiguration() -> field "locale" -> getCountry() / getLanguage().
// Configured by activity.json: {"country": "CN", "language": "zh"}.
class ActivityPeer : public SimulatedPeer<ActivityPeer> {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kResourcesClass = "android.content.res.Resources";
    static constexpr const char* kConfigurationClass = "android.content.res.Configuration";
    static constexpr const char* kLocaleClass = "java.util.Locale";
    static constexpr const char* kSettingsFile = "activity.json";

    struct Settings {
        std::string country = "CN";
        std::string language = "zh";
    };

    static Settings LoadSettings();
    static std::shared_ptr<ActivityPeer> Install();
    static std::shared_ptr<ActivityPeer> Install(Settings settings);

    const JavaObjectPtr& activity() const { return activity_; }
    void SetLocale(std::string country, std::string language);

private:
    Settings settings_;
    JavaObjectPtr activity_;
};

} // namespace eng
