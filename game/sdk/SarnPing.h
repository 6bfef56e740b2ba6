#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Ping.h"
#include "game/sdk/SdkActions.h"

#include <optional>

// A network probe: a public DNS resolver first, then the SDK's server, each with its own budget in seconds.
// Reports "" when both answer, "70001-" + status when the first does not, "70002-" + status when the second
// does not. Runs once.
class SarnPing : public eng::Behaviour {
public:
    static constexpr int STATUS_UNKOWN = -1;
    static constexpr int STATUS_SUCCESS = 0;
    static constexpr int STATUS_TIMEOUT = 1;
    static constexpr int STATUS_ERROR = 2;

    SdkTextAction mCallback;
    float DNSTime = 3.f;
    float ZQIPTime = 3.f;
    bool IsStart = false;
    bool IsFinish = false;
    std::optional<eng::Ping> PingObj;

    void StartPing(SdkTextAction callback);
    void Update() override;
    // One check of the probe in flight against its budget `time`, which it spends by the frame's step.
    int PingHost(float& time);

    static void Register(eng::TypeBuilder<SarnPing>& t);

private:
    void Finish(const std::string& result);
};
