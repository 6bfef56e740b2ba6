#include "game/shop/ShowGiftBox.h"

std::string ShowGiftBox::lastRuleData;
int ShowGiftBox::ruleDataCalls = 0;

void ShowGiftBox::GetShowGiftBoxData(const std::string& data) {
    lastRuleData = data;
    ++ruleDataCalls;
}
