#pragma once
#include <string>

// The gift-push rules. Only the entry that takes a rule text lives here so far; it keeps the text it was
// given until the push rules themselves are in.
class ShowGiftBox {
public:
    static void GetShowGiftBoxData(const std::string& data);

    static std::string lastRuleData;
    static int ruleDataCalls;
};
