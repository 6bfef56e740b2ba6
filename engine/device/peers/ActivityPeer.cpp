#include "engine/device/peers/ActivityPeer.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/device/peers/PeerSettings.h"

namespace eng {

ActivityPeer::Settings ActivityPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.country = PeerSettings::Get<std::string>(doc, "country", s.country);
    s.language = PeerSettings::Get<std::string>(doc, "language", s.language);
    return s;
}

std::shared_ptr<ActivityPeer> ActivityPeer::Install() {
    return Install(LoadSettings());
}

std::shared_ptr<ActivityPeer> ActivityPeer::Install(Settings settings) {
    auto peer = std::make_shared<ActivityPeer>();
    peer->settings_ = std::move(settings);

    auto locale = peer->DefineClass(kLocaleClass);
    locale->Method("getCountry", [peer](JavaObject&) {
        std::lock_guard lock(peer->mutex_);
        return peer->settings_.country;
    });
    locale->Method("getLanguage", [peer](JavaObject&) {
        std::lock_guard lock(peer->mutex_);
        return peer->settings_.language;
    });
    JavaObjectPtr localeObject = locale->Instantiate();

    auto configuration = peer->DefineClass(kConfigurationClass);
    configuration->Field("locale", JavaValue(localeObject));
    JavaObjectPtr configurationObject = configuration->Instantiate();

    auto resources = peer->DefineClass(kResourcesClass);
    resources->Method("getConfiguration", [configurationObject](JavaObject&) { return configurationObject; });
    JavaObjectPtr resourcesObject = resources->Instantiate();

    auto activity = peer->DefineClass(kActivityClass);
    activity->Method("getResources", [resourcesObject](JavaObject&) { return resourcesObject; });
    peer->activity_ = activity->Instantiate();
    JavaBridge::SetCurrentActivity(peer->activity_);
    MakeCurrent(peer);
    return peer;
}

void ActivityPeer::SetLocale(std::string country, std::string language) {
    std::lock_guard lock(mutex_);
    settings_.country = std::move(country);
    settings_.language = std::move(language);
}

} // namespace eng
