#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace LAdModule {

// The rules of one placement: its daily limit holds for every pool shown there; its presence and
// rate matter to interstitials only.
class AdCoverParam {
public:
    int position = 0;
    int mPushRate = 0;
    int maxPlayTimeOneDay = 0;

    // From one "coverParam" object: "site" (required, an integer as text or number), "rate" and
    // "limit" (default 0). Nothing when the site is missing or not an integer.
    static std::optional<AdCoverParam> Parse(const nlohmann::json& obj);
    std::string ToString() const;
};

} // namespace LAdModule
