#pragma once
#include "game/modes/BattleModeManager.h"
#include "tests/game/core/GameStateFixture.h"

#include <string>
#include <vector>

// The central state and a PK manager on an empty store, with tables small enough to follow by hand. A tank's fight
// value is its HP: GameStateFixture::TankHp(i, level). The server bridge has sent the date kDay1.
class PkFixture : public GameStateFixture {
public:
    static constexpr const char* kDay1 = "2026-03-14";
    static constexpr const char* kDay2 = "2026-03-15";

    PkFixture();
    ~PkFixture() override;

    // A manager with the fixture's tables; InitManager is not called.
    BattleModeManager* MakeManager();
    // The game closes with what it saved, the store is read again from its file and the manager starts anew
    // (InitManager called) on the bridge's date as it now stands.
    BattleModeManager* Restart();
    // A packs-list reply of the server bridge carrying `date`, or no date when empty.
    void ServerReply(const std::string& date);

    // Names and points of the rows, in list order.
    static std::vector<std::string> Names(const BattleModeManager& m);
    static std::vector<int> Points(const BattleModeManager& m);

    BattleModeManager* mgr = nullptr;
};
