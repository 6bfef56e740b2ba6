#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Data.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

class EnargyMgr;

// The shipped game booted to its title screen with the title's panels put away, as the garage screens find it:
// the shipped chapter and balance tables, a tutorial overlay and an energy counter.
class SettleFixture : public ::testing::Test {
protected:
    ~SettleFixture() override;

    void Boot();
    static std::string PathOf(const eng::Transform* t);
    static std::string PathOf(const eng::GameObject* go) { return PathOf(&go->transform()); }
    // Taps the object as a finger would and lets the click debounce run out.
    void Tap(const eng::GameObject* go);
    // Shown in the hierarchy.
    static bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }
    // Owns tank or plane i at a level, with full durability.
    void Own(RoleType type, int i, int level);

    TestWorld w;
    AnalyticsRecorder records;
    Data* data = nullptr;
    EnargyMgr* energy = nullptr;
};
