/*
 * Writes incoming SDK callbacks to the log without acting on them. Tips are logged as errors, the
 * rest as debug messages.
 */
#include "game/sdk/DefaultSDKCallback.h"

#include "engine/core/Log.h"

void DefaultSDKCallback::OnMailCountChanged(int count) {
    eng::Log::Debug("OnMailCountChanged:", count);
}

void DefaultSDKCallback::UseUIMode(int modeId) {
    eng::Log::Debug("UseUIMode:", modeId);
}

// Only the raw text is logged; the parsed reward items are ignored.
void DefaultSDKCallback::OnGotServerData(const std::string& data, const std::vector<GRewardItem>&) {
    eng::Log::Debug("OnGotServerData:", data);
}

void DefaultSDKCallback::JumpPage(const std::string& data) {
    eng::Log::Debug("JumpPage:", data);
}

void DefaultSDKCallback::ShowTips(const std::string& tip) {
    eng::Log::Error("ShowTips:", tip);
}
