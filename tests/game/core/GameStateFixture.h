#pragma once
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/RoleCostData.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A world with the central state and the managers it talks to, on an empty store. Base numbers grow with the
// role index so a wrong index shows in the values; every recorded neighbour call starts empty.
class GameStateFixture : public ::testing::Test {
public:
    static constexpr int kMaxLevel = 10;

    GameStateFixture();
    ~GameStateFixture() override;

    // Tank i: BaseHp 100 + 10 i, HpAddWithLevel 20 + i; plane j: BaseHp 50 + 10 j, HpAddWithLevel 5 + j.
    static int TankHp(int i, int level) { return 100 + 10 * i + (20 + i) * level; }
    static int PlaneHp(int j, int level) { return 50 + 10 * j + (5 + j) * level; }

    // Adds the cards, flowers and tickets to the catalogue with nothing held.
    void AddCatalogue();
    int ItemCount(int id);
    // Makes a shown panel of type P, as the screens are found by their static self.
    template <class P> P* Open(const std::string& name) { return w.Create(name)->AddComponent<P>(); }
    std::vector<std::string> Warnings() const;

    TestWorld w;
    // What the analytics sender handled.
    AnalyticsRecorder analytics;
    Data* data = nullptr;
    InitSet* initSet = nullptr;
    TarvicManager* tarvic = nullptr;
    RoleCostData* costs = nullptr;
    Payment* payment = nullptr;
    Logment* logment = nullptr;
    ItemManager* items = nullptr;
    EnargyMgr* energy = nullptr;
};
