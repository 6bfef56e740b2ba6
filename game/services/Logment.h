#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/DeathLog.h"
#include "game/services/PageLog.h"

#include <cstddef>
#include <vector>

// The analytics sender: hands each record to the maker's Java log class field by field (on Android only) and,
// under InitSet's showLog switch, writes a debug line. The last records sent are kept for inspection.
class Logment : public eng::Behaviour {
public:
    static constexpr const char* kLogClass = "com.tarvic.gamecenter.sdk.offline.api.LogAPI";
    static constexpr int kPageLogType = 8;
    static constexpr int kDeathLogType = 1;
    static constexpr int kConsumeLogType = 2;
    static constexpr int kChargeLogType = 3;
    // How many records of each kind stay in the lists below.
    static constexpr std::size_t kKeptRecords = 256;

    static Logment* self;

    // The Java log class; invalid off Android.
    eng::JavaClass mJavaClass;

    std::vector<PageLog> pageLogs;
    std::vector<DeathLog> deathLogs;
    std::vector<ConsumeLog> consumeLogs;
    std::vector<ChargeLog> chargeLogs;

    void Awake() override;
    void OnDestroy() override;

    void setPageGoto(const PageLog& log);
    void setDeathLog(const DeathLog& log);
    void setConsumeLog(ConsumeLog log);
    void setCharge(ChargeLog log);

    // -9999 when the level HUD is not shown; else the level number, minus the endless wave, or 0 in a PK battle.
    static int GetChapterLevel();
    // The number of the furthest level the player may enter.
    static int GetChapterMaxLevel();
    // The saved level of the selected tank.
    static int GetCurTankLevel();

    static void Register(eng::TypeBuilder<Logment>&);

private:
    template <class... A> void Call(const char* method, A&&... args) const;
    static bool ShowLog();
};
