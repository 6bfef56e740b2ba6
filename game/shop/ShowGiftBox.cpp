#include "game/shop/ShowGiftBox.h"

std::string ShowGiftBox::lastRuleData;
int ShowGiftBox::ruleDataCalls = 0;
std::vector<GiftBoxPathEnum> ShowGiftBox::pushCalls;

void ShowGiftBox::GetShowGiftBoxData(const std::string& data) {
    lastRuleData = data;
    ++ruleDataCalls;
}

bool ShowGiftBox::beShowGiftBox(GiftBoxPathEnum pathenum) {
    pushCalls.push_back(pathenum);
    return false;
}
