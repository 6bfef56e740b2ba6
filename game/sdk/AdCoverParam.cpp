/*
 * Builds one placement rule from its JSON object and renders it as text.
 */
#include "game/sdk/AdCoverParam.h"

#include "game/sdk/LAdModuleJsonExtension.h"

namespace LAdModule {

std::optional<AdCoverParam> AdCoverParam::Parse(const nlohmann::json& obj) {
    if (!obj.is_object()) return std::nullopt;
    // Reading the site as text first lets 12 and "12" take the same path; the empty default makes
    // a missing site fail like an unreadable one.
    std::optional<int> site = JsonExtension::ParseInt(JsonExtension::optString(obj, "site", ""));
    if (!site) return std::nullopt;
    AdCoverParam p;
    p.position = *site;
    p.mPushRate = JsonExtension::optInt(obj, "rate", 0);
    p.maxPlayTimeOneDay = JsonExtension::optInt(obj, "limit", 0);
    return p;
}

std::string AdCoverParam::ToString() const {
    return "位置[" + std::to_string(position) + "] 概率[" + std::to_string(mPushRate) + "] 日限定次数[" +
           std::to_string(maxPlayTimeOneDay) + "] ";
}

} // namespace LAdModule
