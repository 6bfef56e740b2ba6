/*
 * Sets the start values of the log state, which Reset restores except Epoch.
 */
#include "game/sdk/LogUtil.h"

const eng::DateTime LogUtil::Epoch = eng::DateTime(1970, 1, 1, 0, 0, 0);
bool LogUtil::showLog = true;
std::vector<std::string> LogUtil::tags = {"net", ""};

void LogUtil::Reset() {
    showLog = true;
    tags = {"net", ""};
}
