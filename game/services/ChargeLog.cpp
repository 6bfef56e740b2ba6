#include "game/services/ChargeLog.h"

ChargeLog::ChargeLog(int SdkId, int level_) : sdkId(SdkId), level(level_) {}

ChargeLog::ChargeLog(int SdkId, int level_, LogmentItemEnum itemenum)
    : sdkId(SdkId), level(level_), itemEnum(itemenum) {}
