/*
 * Runs two network probes one after the other, driven by Update once StartPing has set the flag,
 * and hands one result text to the callback. Each stage keeps its own budget, and a budget set to
 * -1 marks the stage as passed.
 */
#include "game/sdk/SarnPing.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/SdkText.h"

void SarnPing::StartPing(SdkTextAction callback) {
    mCallback = std::move(callback);
    IsStart = true;
}

void SarnPing::Update() {
    if (!IsStart || IsFinish) return;
    if (DNSTime > 0) {
        if (!PingObj) PingObj.emplace(SdkSettings::dnsProbeAddress());
        const int status = PingHost(DNSTime);
        if (status == STATUS_UNKOWN) return;
        // With the budget below zero the next Update skips this stage and goes on to the second.
        DNSTime = -1;
        // The second probe starts in the next frame.
        if (status != STATUS_SUCCESS) Finish("70001-" + std::to_string(status));
        return;
    }
    if (ZQIPTime > 0) {
        if (!PingObj) PingObj.emplace(SdkSettings::sdkProbeAddress());
        const int status = PingHost(ZQIPTime);
        if (status == STATUS_UNKOWN) return;
        ZQIPTime = -1;
        Finish(status == STATUS_SUCCESS ? std::string() : "70002-" + std::to_string(status));
    }
}

int SarnPing::PingHost(float& time) {
    if (!PingObj) return STATUS_UNKOWN;
    // Real time: a network budget does not stop while the game is paused.
    time -= eng::Time::unscaledDeltaTime();
    eng::Log::Debug(PingObj->time(), ", ", PingObj->ip(), ", ", SdkText::Bool(PingObj->isDone()));
    // A finished probe is looked at before the budget, so an answer seen in the frame that uses up
    // the time still counts.
    int status = STATUS_UNKOWN;
    if (PingObj->isDone())
        status = PingObj->time() < 0 ? STATUS_ERROR : STATUS_SUCCESS;
    else if (time <= 0)
        status = STATUS_TIMEOUT;
    // Dropped here so that the next stage builds a probe with its own address.
    if (status != STATUS_UNKOWN) PingObj.reset();
    return status;
}

void SarnPing::Finish(const std::string& result) {
    // Set before the callback, so StartPing called from inside it does not start another run.
    IsFinish = true;
    if (mCallback) mCallback(result);
}

void SarnPing::Register(eng::TypeBuilder<SarnPing>& t) {
    t.field("DNSTime", &SarnPing::DNSTime).field("ZQIPTime", &SarnPing::ZQIPTime);
}
