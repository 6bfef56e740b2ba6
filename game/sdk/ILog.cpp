/*
 * Logs calls a platform lacks, using the current value of VelkorControl::mPlat.
 */
#include "game/sdk/ILog.h"

#include "engine/core/Log.h"
#include "game/sdk/VelkorControl.h"

void ILog::printNotImpl(const std::string& method) {
    eng::Log::Error(method, "方法在平台(", UPlatTypeName(VelkorControl::mPlat), ")没有实现");
}
