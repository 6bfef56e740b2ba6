#pragma once
#include "game/sdk/AdType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace LAdModule {

// One configured ad unit. Known by identity: the configured pool, the loader's lists and the show
// layer share the same object.
class AdDetail {
public:
    std::string mAdPlat;
    float mAdUnitECPM = 0.f;
    int mAdUnitLimit = 0;
    AdType mAdUnitType = AdType::Null;
    std::string mAdAppID;
    std::string mAdAppKey;
    std::string mAdUnitID;
    AdType mPoolType = AdType::Null;
    // Set by each show request.
    bool bottom = false;
    std::optional<std::string> bgColor;
    std::optional<std::string> offsetX;
    std::optional<std::string> offsetY;

    // The text form of the logs.
    std::string ToString() const;
    // The echo object the Java side returns with every event about this unit.
    nlohmann::ordered_json toJson(AdType poolType) const;
};

using AdDetailPtr = std::shared_ptr<AdDetail>;

} // namespace LAdModule
