#pragma once
#include "game/services/LogmentPathEnum.h"
#include "game/shop/GiftBoxEnum.h"
#include "game/shop/GiftBoxPathEnum.h"

#include <string>
#include <vector>

// The gift-push rules: which paid offer may be pushed at which moment, with what chance and how often in this
// run. The rule text ("kind_path_percent_count" entries joined by ",") comes from the build settings and from the
// server's packs-list reply; every new text replaces all rules and so restarts their counts.
class ShowGiftBox {
public:
    // Rules have been loaded at least once.
    static bool hasShowGiftBox;
    // The entries in text order as {kind, path, percent, count}; an entry that yields no rule is empty.
    static std::vector<std::vector<int>> showGiftBoxData;
    // The last rule text handed to the parser.
    static std::string dd;

    // Kept for the callers' checks: the last text, how many texts came, and every push asked for.
    static std::string lastRuleData;
    static int ruleDataCalls;
    static std::vector<GiftBoxPathEnum> pushCalls;

    static void GetShowGiftBoxData(const std::string& data);
    // Opens at most one offer for the moment: the cheapest eligible pack (below 50 yuan) whose rule passed its
    // roll, or the OPPO interstitial. True when something was shown.
    static bool beShowGiftBox(GiftBoxPathEnum pathenum);
    // Opens one kind's offer and writes its page record; kinds that open nothing do nothing.
    static void openGiftBox(GiftBoxPathEnum pathenum, GiftBoxEnum boxenum);
    // Whether the chapter hub's red-packet button may show.
    static bool beShowGiftYSQBtn();
    // The purchase offers after a win may show.
    static bool beShowTryRoleBuy() { return true; }
    static LogmentPathEnum GetGiftBoxPathEnum(GiftBoxPathEnum pathenum);

    // Whether the kind's pack may be offered now, and the pay point whose price it competes with (0: none).
    static bool IsEligible(GiftBoxEnum kind);
    static int PricePayPoint(GiftBoxEnum kind);

    // Forgets every rule and call, as at a fresh start.
    static void Reset();
};
