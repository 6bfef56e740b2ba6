#include "game/shop/PanelOnlineReward.h"

int PanelOnlineReward::loadCalls = 0;

void PanelOnlineReward::getOnlineRewardData() {
    ++loadCalls;
}
