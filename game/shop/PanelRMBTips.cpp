#include "game/shop/PanelRMBTips.h"

std::vector<PanelRMBTips::Opening> PanelRMBTips::openings;

void PanelRMBTips::OpenPanel(int sdkId, LogmentItemEnum itemEnum, std::function<void()> successAction,
                             std::function<void()> failAction) {
    openings.push_back({sdkId, itemEnum, std::move(successAction), std::move(failAction)});
}
