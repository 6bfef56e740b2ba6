/*
 * Presents a simulated package manager and phone service to code that reaches them through Java
 * calls on the activity. Register() builds the peer from package.json or given settings, defines
 * the Java classes, and hangs two methods on the activity class that hand out the manager and
 * telephony objects. The Java methods hold the peer and read its settings on every call, so
 * SetSettings() changes what later calls answer.
 */
#include "engine/device/peers/PackageManagerPeer.h"

#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaObject.h"
#include "engine/device/peers/PeerSettings.h"

namespace eng {

PackageManagerPeer::Settings PackageManagerPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.versionCode = PeerSettings::Get<int>(doc, "versionCode", s.versionCode);
    s.versionName = PeerSettings::Get<std::string>(doc, "versionName", s.versionName);
    s.deviceId = PeerSettings::Get<std::string>(doc, "deviceId", s.deviceId);
    s.hasPackageManager = PeerSettings::Get<bool>(doc, "hasPackageManager", s.hasPackageManager);
    s.hasPhoneService = PeerSettings::Get<bool>(doc, "hasPhoneService", s.hasPhoneService);
    s.deviceIdDenied = PeerSettings::Get<bool>(doc, "deviceIdDenied", s.deviceIdDenied);
    return s;
}

std::shared_ptr<PackageManagerPeer> PackageManagerPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<PackageManagerPeer> PackageManagerPeer::Register(Settings settings) {
    auto peer = std::make_shared<PackageManagerPeer>();
    // No lock is needed here, as the peer is not yet shared with anything.
    peer->settings_ = std::move(settings);

    auto info = peer->DefineClass(kPackageInfoClass);
    info->Field("packageName", std::string()).Field("versionCode", 0).Field("versionName", std::string());
    // The manager's method holds the info class weakly, so it has to lock it on every call and
    // raise a Java exception once the class is gone.
    std::weak_ptr<JavaPeerClass> weakInfo = info;

    auto manager = peer->DefineClass(kPackageManagerClass);
    manager->Method("getPackageInfo", [peer, weakInfo](JavaObject&, std::string packageName, int) {
        auto infoClass = weakInfo.lock();
        if (!infoClass) throw JavaException("the package manager is gone");
        if (packageName != Application::identifier())
            throw JavaException(packageName, "android.content.pm.PackageManager$NameNotFoundException");
        // One copy taken under the lock, so the version code and name belong to the same settings
        // even if SetSettings() runs meanwhile.
        const Settings s = peer->settings();
        JavaObjectPtr out = infoClass->Instantiate();
        out->SetField("packageName", packageName);
        out->SetField("versionCode", s.versionCode);
        out->SetField("versionName", s.versionName);
        return out;
    });
    JavaObjectPtr managerObject = manager->Instantiate();

    auto telephony = peer->DefineClass(kTelephonyClass);
    telephony->Method("getDeviceId", [peer](JavaObject&) {
        const Settings s = peer->settings();
        if (s.deviceIdDenied)
            throw JavaException("getDeviceId: the phone-state permission is missing", "java.lang.SecurityException");
        return s.deviceId;
    });
    JavaObjectPtr telephonyObject = telephony->Instantiate();

    // An activity class that is already registered is extended, so its other methods stay; one is
    // defined only when none exists.
    std::shared_ptr<JavaPeerClass> activity = JavaPeerRegistry::Find(kActivityClass);
    if (!activity) activity = JavaPeerRegistry::Define(kActivityClass);
    activity->Method("getPackageManager", [peer, managerObject](JavaObject&) {
        return peer->settings().hasPackageManager ? managerObject : JavaObjectPtr();
    });
    // An unknown service name and a switched-off phone service look the same to the caller: a null
    // object.
    activity->Method("getSystemService", [peer, telephonyObject](JavaObject&, std::string name) {
        return name == kPhoneService && peer->settings().hasPhoneService ? telephonyObject : JavaObjectPtr();
    });
    if (!JavaBridge::CurrentActivity()) JavaBridge::SetCurrentActivity(activity->Instantiate());
    // Installed last, so Current() returns this peer only after its classes are complete.
    MakeCurrent(peer);
    return peer;
}

PackageManagerPeer::Settings PackageManagerPeer::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void PackageManagerPeer::SetSettings(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

} // namespace eng
