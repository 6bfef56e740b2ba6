#pragma once
#include "game/services/LogmentItemEnum.h"

#include <functional>
#include <vector>

// The money-shortage prompt. Openings are kept until the prompt itself is in; the success action of one runs
// only after its pay point was bought.
class PanelRMBTips {
public:
    struct Opening {
        int sdkId = 0;
        LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
        std::function<void()> successAction;
        std::function<void()> failAction;
    };

    static std::vector<Opening> openings;

    static void OpenPanel(int sdkId, LogmentItemEnum itemEnum, std::function<void()> successAction,
                          std::function<void()> failAction);
};
