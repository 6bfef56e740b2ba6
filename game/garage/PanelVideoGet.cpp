#include "game/garage/PanelVideoGet.h"

#include <utility>

std::vector<PanelVideoGet::Opening> PanelVideoGet::openings;

void PanelVideoGet::OpenPanel(const std::string& tip, const std::vector<GameItemData>& itemDataList, bool beBtn,
                              std::function<void()> callBack) {
    openings.push_back({tip, itemDataList, beBtn, std::move(callBack)});
}
