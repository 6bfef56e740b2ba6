#pragma once
#include "game/services/LogmentItemEnum.h"

#include <string>

// A real-money purchase record (log type 3), priced from the paid-goods catalogue.
class ChargeLog {
public:
    ChargeLog(int SdkId, int level);
    ChargeLog(int SdkId, int level, LogmentItemEnum itemenum);

    // The price in yuan; 0 for a pay point the catalogue does not hold.
    float chargeCnt = 0;
    int sdkId = 0;
    int capterLevel = 0;
    int capterMaxLevel = 0;
    std::string consumeItem;

    // The arguments, kept beside the text so readers need not parse it.
    int level = 0;
    LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;

private:
    // The catalogue's item id of the pay point, 0 when it is not there.
    int Fill();
};
