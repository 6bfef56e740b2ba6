/*
 * Builds the request object for one ad unit, in insertion order because the JSON type is ordered.
 */
#include "game/sdk/IPlat.h"

namespace LAdModule {

nlohmann::ordered_json IPlat::ToJson(AdType poolType, const AdDetail& detail) {
    nlohmann::ordered_json j;
    j["channel"] = detail.mAdPlat;
    j["type"] = static_cast<int>(detail.mAdUnitType);
    j["appId"] = detail.mAdAppID;
    j["appKey"] = detail.mAdAppKey;
    j["unit"] = detail.mAdUnitID;
    j["bottom"] = detail.bottom;
    // The key is present even without a colour, then as null; the offsets below appear only as a
    // pair.
    if (detail.bgColor)
        j["bgColor"] = *detail.bgColor;
    else
        j["bgColor"] = nullptr;
    if (detail.offsetX && detail.offsetY) {
        j["offsetX"] = *detail.offsetX;
        j["offsetY"] = *detail.offsetY;
    }
    j["revert"] = detail.toJson(poolType);
    return j;
}

} // namespace LAdModule
