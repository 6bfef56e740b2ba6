#pragma once
#include "game/services/LogmentItemEnum.h"

// A real-money purchase record.
class ChargeLog {
public:
    ChargeLog(int SdkId, int level);
    ChargeLog(int SdkId, int level, LogmentItemEnum itemenum);

    int sdkId = 0;
    int level = 0;
    LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
};
