/*
 * Forwards ad operations to static Java methods by name. Each operation first asks java() for the
 * class, then passes plain values or JSON text. Most answers come straight back as optional values
 * with a fallback; the ad configuration instead arrives later, through a receiver object that Java
 * addresses by name.
 */
#include "game/sdk/PlatGP.h"

#include "engine/core/GameObject.h"
#include "game/sdk/ADStringCallback.h"

namespace LAdModule {

// The lookup runs once: an invalid result is kept too, so a missing class is not searched for
// again. The pointer refers to the member and must not outlive this object.
const eng::JavaClass* PlatGP::java() {
    if (!_java) _java = eng::JavaClass::Find(kJavaClass);
    return _java->valid() ? &*_java : nullptr;
}

bool PlatGP::HasAdType(const std::string& platName, AdType type) {
    auto* j = java();
    return j && j->CallStatic<bool>("hasAdType", platName, static_cast<int>(type)).value_or(false);
}

void PlatGP::ShowAd(int position, AdType type, const AdDetail& item) {
    if (auto* j = java()) j->CallStatic("ShowAd", position, ToJson(type, item).dump());
}

void PlatGP::GetAdConfig(std::function<void(const std::string&)> callback) {
    auto* j = java();
    if (!j) return;
    // The receiver must exist before the Java call, which is given its name. It is made only after
    // the class check, so a missing class leaves no object waiting.
    ADStringCallback* receiver = ADStringCallback::newInstance("getADConfig", std::move(callback));
    if (!receiver) return;
    j->CallStatic("getAdConfig", receiver->gameObject().name(), "OnResult");
}

std::string PlatGP::GetDefaultAdConfig() {
    auto* j = java();
    return j ? j->CallStatic<std::string>("getDefaultAdConfig").value_or("") : std::string();
}

void PlatGP::LoadAd(AdType poolType, const std::vector<AdDetailPtr>& items) {
    auto* j = java();
    if (!j) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (auto& item : items)
        if (item) list.push_back(ToJson(poolType, *item));
    j->CallStatic("LoadAd", static_cast<int>(poolType), list.dump());
}

int PlatGP::GetBannerHeight() {
    auto* j = java();
    return j ? j->CallStatic<int>("getBannerHeight").value_or(0) : 0;
}

bool PlatGP::IsBannerShown() {
    auto* j = java();
    return j && j->CallStatic<bool>("isBannerShown").value_or(false);
}

void PlatGP::HideBanner() {
    if (auto* j = java()) j->CallStatic("hideBanner");
}

void PlatGP::CloseFloatIcon() {
    if (auto* j = java()) j->CallStatic("CloseFloatIcon");
}

void PlatGP::setEventObjName(const std::string& name) {
    if (auto* j = java()) j->CallStatic("setEventObjName", name);
}

void PlatGP::SendZQLog(const std::string& plat, AdType type, int position, const std::string& message,
                       const std::string& unit) {
    if (auto* j = java()) j->CallStatic("sendZQLog", plat, static_cast<int>(type), position, message, unit);
}

void PlatGP::SendFirebaseLog(const std::string& category, const std::string& action) {
    if (auto* j = java()) j->CallStatic("sendFirebaseLog", category, action);
}

void PlatGP::SendFacebookLog(const std::string& eventName, const std::string& data) {
    if (auto* j = java()) j->CallStatic("sendFacebookLog", eventName, data);
}

void PlatGP::log(const std::string& message) {
    if (auto* j = java()) j->CallStatic("log", message);
}

} // namespace LAdModule
