#pragma once
#include "game/sdk/GRewardItem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The shapes of the answers the SDK modules hand back. An empty action is skipped.
using SdkBoolAction = std::function<void(bool)>;
using SdkIntAction = std::function<void(int)>;
using SdkTextAction = std::function<void(const std::string&)>;
// A yes or no with the reply text it came from.
using SdkReplyAction = std::function<void(bool ok, const std::string& reply)>;
// A gift-code answer: the raw data and its items, either of them absent.
using SdkRewardAction =
    std::function<void(const std::optional<std::string>& data, const std::vector<GRewardItem>* items)>;
