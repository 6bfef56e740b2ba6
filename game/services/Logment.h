#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/DeathLog.h"
#include "game/services/PageLog.h"

// Sees each record once the sender has handled it. The game installs none; a watcher from outside (tests) may.
class LogmentSink {
public:
    virtual ~LogmentSink() = default;
    virtual void PageSent(const PageLog& log) = 0;
    virtual void DeathSent(const DeathLog& log) = 0;
    virtual void ConsumeSent(const ConsumeLog& log) = 0;
    virtual void ChargeSent(const ChargeLog& log) = 0;
};

// The analytics sender: hands each record to the maker's Java log class field by field (on Android only) and,
// under InitSet's showLog switch, writes a debug line.
class Logment : public eng::Behaviour {
public:
    static constexpr const char* kLogClass = "com.tarvic.gamecenter.sdk.offline.api.LogAPI";
    static constexpr int kPageLogType = 8;
    static constexpr int kDeathLogType = 1;
    static constexpr int kConsumeLogType = 2;
    static constexpr int kChargeLogType = 3;

    static Logment* self;

    // The Java log class; invalid off Android.
    eng::JavaClass mJavaClass;

    // One watcher for every sender; null to stop watching.
    static void SetSink(LogmentSink* sink) { Sink() = sink; }

    void Awake() override;
    void OnDestroy() override;

    void setPageGoto(const PageLog& log);
    void setDeathLog(const DeathLog& log);
    void setConsumeLog(const ConsumeLog& log);
    void setCharge(const ChargeLog& log);

    // -9999 when the level HUD is not shown; else the level number, minus the endless wave, or 0 in a PK battle.
    static int GetChapterLevel();
    // The number of the furthest level the player may enter.
    static int GetChapterMaxLevel();
    // The saved level of the selected tank.
    static int GetCurTankLevel();

private:
    template <class... A> void Call(const char* method, A&&... args) const;
    static bool ShowLog();
    static LogmentSink*& Sink() {
        static LogmentSink* sink = nullptr;
        return sink;
    }
};
