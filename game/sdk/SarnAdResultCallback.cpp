/*
 * Turns each ad message into one call of OnResultEvt, with a success flag, the ad type, a result
 * code and a number. The message methods differ just in the flag and code they pass and in which
 * of two helpers reads the text: Report expects a bare type, ReportWithValue a type and a value.
 * Both helpers log the message first, even when no handler is set.
 */
#include "game/sdk/SarnAdResultCallback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/SdkText.h"

using eng::Log;

void SarnAdResultCallback::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

// Reads the whole text as the type, so "1" is reported as type 1 and "1_30" is logged and dropped.
void SarnAdResultCallback::Report(const char* message, const std::string& data, bool ok, AdPlayResultCode code) {
    Log::Error(message);
    const std::optional<int> type = SdkText::Int(data);
    if (!type) {
        Log::Error("SarnAdResultCallback ", message, ": ad type '", data, "' is not a number; dropped");
        return;
    }
    // These messages carry no value, so the handler gets 0 as its last argument.
    if (OnResultEvt) OnResultEvt(ok, static_cast<PushType>(*type), code, 0.f);
}

// "1_30.5" splits into "1" and "30.5" and is reported as type 1 with 30.5. Parts after the second
// are ignored; a missing or unreadable second part drops the message.
void SarnAdResultCallback::ReportWithValue(const char* message, const std::string& data, bool ok,
                                           AdPlayResultCode code) {
    Log::Error(message, ":", data);
    const std::vector<std::string> parts = SdkText::Split(data, '_');
    // Split returns at least one part even for an empty text, so parts[0] exists.
    const std::optional<int> type = SdkText::Int(parts[0]);
    const std::optional<float> value = parts.size() < 2 ? std::nullopt : SdkText::Float(parts[1]);
    if (!type || !value) {
        Log::Error("SarnAdResultCallback ", message, ": '", data, "' is not type_value; dropped");
        return;
    }
    if (OnResultEvt) OnResultEvt(ok, static_cast<PushType>(*type), code, *value);
}

void SarnAdResultCallback::OnSuccess(std::string data) {
    Report("OnSuccess", data, true, AdPlayResultCode::成功);
}

// Counts as a success although the ad was skipped; the code is what tells it from OnSuccess.
void SarnAdResultCallback::OnVIPSkip(std::string data) {
    Report("OnVIPSkip", data, true, AdPlayResultCode::VIP跳过);
}

void SarnAdResultCallback::OnFail(std::string data) {
    Report("OnFail", data, false, AdPlayResultCode::未知);
}

void SarnAdResultCallback::OnSkip(std::string data) {
    Report("OnSkip", data, false, AdPlayResultCode::跳过);
}

void SarnAdResultCallback::OnNoData(std::string data) {
    Report("OnNoData", data, false, AdPlayResultCode::无数据);
}

void SarnAdResultCallback::OnPlaying(std::string data) {
    Report("OnPlaying", data, false, AdPlayResultCode::其他广告播放中);
}

void SarnAdResultCallback::OnLimit(std::string data) {
    Report("OnLimit", data, false, AdPlayResultCode::上限);
}

void SarnAdResultCallback::OnCD(std::string data) {
    ReportWithValue("OnCD", data, false, AdPlayResultCode::CD);
}

// The value travels in the handler's last argument, the one OnCD uses for its seconds, so a
// handler must look at the flag or code before reading it.
void SarnAdResultCallback::OnVelkorWallReward(std::string data) {
    ReportWithValue("OnVelkorWallReward", data, true, AdPlayResultCode::成功);
}

std::string SarnAdResultCallback::toString() {
    Log::Error("toString");
    return "[SarnAdResultCallback]";
}

void SarnAdResultCallback::Register(eng::TypeBuilder<SarnAdResultCallback>& t) {
    t.method("OnSuccess", &SarnAdResultCallback::OnSuccess)
        .method("OnVIPSkip", &SarnAdResultCallback::OnVIPSkip)
        .method("OnFail", &SarnAdResultCallback::OnFail)
        .method("OnSkip", &SarnAdResultCallback::OnSkip)
        .method("OnNoData", &SarnAdResultCallback::OnNoData)
        .method("OnPlaying", &SarnAdResultCallback::OnPlaying)
        .method("OnLimit", &SarnAdResultCallback::OnLimit)
        .method("OnCD", &SarnAdResultCallback::OnCD)
        .method("OnVelkorWallReward", &SarnAdResultCallback::OnVelkorWallReward);
}
