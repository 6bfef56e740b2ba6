/*
 * Builds the chain of Java objects through which a game reads the device locale. Register works
 * from the innermost object outwards, since each outer part needs the finished inner one, and
 * hooks the chain onto the activity class. The two locale handlers look up the peer's settings
 * when called, so SetLocale shows even through objects handed out earlier.
 */
#include "engine/device/peers/LocalePeer.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/device/peers/PeerSettings.h"

namespace eng {

LocalePeer::Settings LocalePeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.country = PeerSettings::Get<std::string>(doc, "country", s.country);
    s.language = PeerSettings::Get<std::string>(doc, "language", s.language);
    return s;
}

std::shared_ptr<LocalePeer> LocalePeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<LocalePeer> LocalePeer::Register(Settings settings) {
    auto peer = std::make_shared<LocalePeer>();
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

    auto configuration = peer->DefineClass(kConfigurationClass);
    configuration->Field("locale", JavaValue(locale->Instantiate()));
    JavaObjectPtr configurationObject = configuration->Instantiate();

    auto resources = peer->DefineClass(kResourcesClass);
    resources->Method("getConfiguration", [configurationObject](JavaObject&) { return configurationObject; });
    JavaObjectPtr resourcesObject = resources->Instantiate();

    // Extends an activity class that is already registered; defining it is the fallback when the
    // lookup finds none.
    std::shared_ptr<JavaPeerClass> activity = JavaPeerRegistry::Find(kActivityClass);
    if (!activity) activity = JavaPeerRegistry::Define(kActivityClass);
    activity->Method("getResources", [resourcesObject](JavaObject&) { return resourcesObject; });
    // A current activity set earlier is left in place.
    if (!JavaBridge::CurrentActivity()) JavaBridge::SetCurrentActivity(activity->Instantiate());
    MakeCurrent(peer);
    return peer;
}

void LocalePeer::SetLocale(std::string country, std::string language) {
    std::lock_guard lock(mutex_);
    settings_.country = std::move(country);
    settings_.language = std::move(language);
}

} // namespace eng
