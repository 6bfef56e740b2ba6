/*
 * Answers queries with false, 0 or an empty text and drops the arguments of commands. Nothing is
 * stored, so no call affects a later one. PlatGP gives the same answers when its Java class is
 * missing.
 */
#include "game/sdk/PlatEmpty.h"

namespace LAdModule {

bool PlatEmpty::HasAdType(const std::string&, AdType) {
    return false;
}
// Returns without reporting an outcome, so a caller waiting for one gets none from here.
void PlatEmpty::ShowAd(int, AdType, const AdDetail&) {}
// Never answers: off the phone no configuration arrives.
void PlatEmpty::GetAdConfig(std::function<void(const std::string&)>) {}
std::string PlatEmpty::GetDefaultAdConfig() {
    return {};
}
void PlatEmpty::LoadAd(AdType, const std::vector<AdDetailPtr>&) {}
int PlatEmpty::GetBannerHeight() {
    return 0;
}
bool PlatEmpty::IsBannerShown() {
    return false;
}
void PlatEmpty::HideBanner() {}
void PlatEmpty::CloseFloatIcon() {}
void PlatEmpty::setEventObjName(const std::string&) {}
void PlatEmpty::SendZQLog(const std::string&, AdType, int, const std::string&, const std::string&) {}
void PlatEmpty::SendFirebaseLog(const std::string&, const std::string&) {}
void PlatEmpty::SendFacebookLog(const std::string&, const std::string&) {}
void PlatEmpty::log(const std::string&) {}

} // namespace LAdModule
