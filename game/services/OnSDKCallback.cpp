/*
 * Meets the SDK's callback interface with empty handlers and constant answers; it holds no state,
 * so the SDK may call them in any order.
 */
#include "game/services/OnSDKCallback.h"

void OnSDKCallback::OnMailCountChanged(int) {}

void OnSDKCallback::UseUIMode(int) {}

void OnSDKCallback::OnGotServerData(const std::string&, const std::vector<GRewardItem>&) {}

std::string OnSDKCallback::GetUserData() {
    return "0";
}

void OnSDKCallback::JumpPage(const std::string&) {}

int OnSDKCallback::GetMaxScore() {
    return 0;
}

int OnSDKCallback::GetGameLevel(bool) {
    return 0;
}

void OnSDKCallback::ShowTips(const std::string&) {}
