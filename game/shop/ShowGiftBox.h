#pragma once
#include "game/shop/GiftBoxPathEnum.h"

#include <string>
#include <vector>

// The gift-push rules. Until the rules are in, the rule text is kept as given and each push asked for is
// recorded and opens nothing.
class ShowGiftBox {
public:
    static void GetShowGiftBoxData(const std::string& data);
    // True when it opened an offer; never so far.
    static bool beShowGiftBox(GiftBoxPathEnum pathenum);
    // The purchase offers after a win may show.
    static bool beShowTryRoleBuy() { return true; }

    static std::string lastRuleData;
    static int ruleDataCalls;
    static std::vector<GiftBoxPathEnum> pushCalls;
};
