/*
 * Renders one ad unit as log text and as the JSON object that travels with its events.
 */
#include "game/sdk/AdDetail.h"

#include "game/sdk/LogHelper.h"

namespace LAdModule {

std::string AdDetail::ToString() const {
    return "广告平台[" + mAdPlat + "] 广告类型[" + AdTypeName(mAdUnitType) + "] 广告ID[" + mAdAppID + "] 广告单元[" +
           mAdUnitID + "] 日上限[" + std::to_string(mAdUnitLimit) + "] ECPM[" + LogHelper::Text(mAdUnitECPM) + "] ";
}

// The pool number comes from the argument, not from mPoolType, so the caller decides which pool is
// reported. Both types go out as numbers, not names.
nlohmann::ordered_json AdDetail::toJson(AdType poolType) const {
    nlohmann::ordered_json j;
    j["channel"] = mAdPlat;
    j["ecpm"] = mAdUnitECPM;
    j["limit"] = mAdUnitLimit;
    j["unitType"] = static_cast<int>(mAdUnitType);
    j["appId"] = mAdAppID;
    j["appKey"] = mAdAppKey;
    j["unit"] = mAdUnitID;
    j["pool"] = static_cast<int>(poolType);
    return j;
}

} // namespace LAdModule
