/*
 * Turns raw text answers into calls on the game's callbacks. The nickname path reports a flag
 * together with the untouched text, while the gift-code path reports either the text with its
 * parsed items or an empty pair for failure.
 */
#include "game/sdk/IUser.h"

#include "engine/core/Log.h"
#include "game/sdk/SdkText.h"
#include "game/sdk/VelkorControl.h"

#include <nlohmann/json.hpp>

using eng::Log;

void IUser::updateUserInfoResultCallback(const std::string& data) {
    if (!mUpdateNicknameCallback) return;
    if (data.empty()) {
        mUpdateNicknameCallback(true, data);
        return;
    }
    // Exceptions are off, so malformed text comes back as a discarded value.
    const auto json = nlohmann::ordered_json::parse(data, nullptr, false);
    if (json.is_discarded()) {
        mUpdateNicknameCallback(false, data);
        return;
    }
    if (!json.is_object()) return;
    auto it = json.find("status");
    // A missing status becomes "-1" and text that is no number counts as 0, so both report false.
    const std::string status = it == json.end() ? "-1" : SdkText::Of(*it);
    mUpdateNicknameCallback(SdkText::Int(status).value_or(0) == 1, data);
}

void IUser::callCDKeyCallback(const std::string& data, const SdkRewardAction& cb) {
    if (!cb) return;
    if (data.empty()) {
        cb(std::nullopt, nullptr);
        return;
    }
    const auto json = nlohmann::ordered_json::parse(data, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        cb(std::nullopt, nullptr);
        Log::Error("解析出来的数据 = ");
        return;
    }
    if (auto it = json.find("status"); it != json.end() && SdkText::Of(*it) == "0") {
        Log::Error("getCDKeyWithCallback>>> status==0 ", "SdkRewardAction");
        cb(std::nullopt, nullptr);
        return;
    }
    std::vector<GRewardItem> items;
    auto entries = json.find("data");
    if (entries == json.end() || !GRewardItem::FromEntries(*entries, items)) {
        cb(std::nullopt, nullptr);
        return;
    }
    // The item pointer refers to a local vector, so the callback must copy what it wants to keep
    // after it returns.
    cb(data, &items);
}

void IUser::printNotImpl(const std::string& method) {
    Log::Error(method, "方法在平台(", UPlatTypeName(VelkorControl::mPlat), ")没有实现");
}
