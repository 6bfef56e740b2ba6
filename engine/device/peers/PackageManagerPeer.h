#pragma once
#include "engine/device/peers/SimulatedPeer.h"

#include <memory>
#include <string>

namespace eng {

// Android's package manager and telephony service as the activity reaches them:
//   activity.getPackageManager() -> getPackageInfo(packageName, flags) -> fields "versionCode", "versionName",
//   "packageName" (an unknown package raises PackageManager$NameNotFoundException);
//   activity.getSystemService(name) -> for "phone" the telephony service, whose getDeviceId() gives the
//   device id (or raises SecurityException when the permission is denied); null for any other name.
// It extends the registered activity class "android.app.Activity" (and makes that class and a current activity
// when there are none), so it registers after the activity. Configured by package.json:
//   {"versionCode": 20, "versionName": "1.0", "deviceId": "...", "hasPackageManager": true,
//    "hasPhoneService": true, "deviceIdDenied": false}
class PackageManagerPeer : public SimulatedPeer<PackageManagerPeer> {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";
    static constexpr const char* kPackageInfoClass = "android.content.pm.PackageInfo";
    static constexpr const char* kTelephonyClass = "android.telephony.TelephonyManager";
    static constexpr const char* kPhoneService = "phone";
    static constexpr const char* kSettingsFile = "package.json";

    struct Settings {
        int versionCode = 1;
        std::string versionName = "1.0";
        std::string deviceId;
        bool hasPackageManager = true;
        bool hasPhoneService = true;
        bool deviceIdDenied = false;
    };

    static Settings LoadSettings();
    static std::shared_ptr<PackageManagerPeer> Register();
    static std::shared_ptr<PackageManagerPeer> Register(Settings settings);

    Settings settings() const;
    void SetSettings(Settings settings);

private:
    Settings settings_;
};

} // namespace eng
