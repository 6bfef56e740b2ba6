#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/PushType.h"

#include <functional>
#include <string>

// Receives the Java ad side's play results, the ad type as its number ("1"), with "_" and seconds or a value for
// OnCD and OnVelkorWallReward ("1_30.5"). A message whose parts do not read is dropped.
class SarnAdResultCallback : public eng::Behaviour {
public:
    std::function<void(bool ok, PushType type, AdPlayResultCode code, float cd)> OnResultEvt;

    void Awake() override;
    void OnSuccess(std::string data);
    void OnVIPSkip(std::string data);
    void OnFail(std::string data);
    void OnSkip(std::string data);
    void OnNoData(std::string data);
    void OnPlaying(std::string data);
    void OnLimit(std::string data);
    void OnCD(std::string data);
    void OnVelkorWallReward(std::string data);
    std::string toString();

    static void Register(eng::TypeBuilder<SarnAdResultCallback>& t);

private:
    void Report(const char* message, const std::string& data, bool ok, AdPlayResultCode code);
    void ReportWithValue(const char* message, const std::string& data, bool ok, AdPlayResultCode code);
};
