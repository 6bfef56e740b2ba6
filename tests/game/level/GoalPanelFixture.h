#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Data.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

// The shipped game booted to its title screen, the title screen's panels put away as the chapter hub would,
// with an energy counter, a chapter hub and a chapter table of six reach-the-end chapters.
class GoalPanelFixture : public ::testing::Test {
protected:
    GoalPanelFixture();
    ~GoalPanelFixture() override;

    void Boot();
    // The UI driver's path of an object.
    static std::string PathOf(const eng::Transform* t);
    static std::string PathOf(const eng::GameObject* go) { return PathOf(&go->transform()); }
    // Taps the object and lets the click debounce run out.
    void Tap(const eng::GameObject* go);
    void Tap(const eng::Transform* t) { Tap(&t->gameObject()); }
    // Cards of an item id held.
    void HoldItem(int id, int count);
    int Held(int id) const;
    // Showings of the repair prompt; the vehicle it is for is PanelGameRepair::self's.
    int Repairs() const;

    TestWorld w;
    AnalyticsRecorder records;
    PanelEventRecorder panels;
    Data* data = nullptr;
    EnargyMgr* energy = nullptr;
    PanelSelectChapter* hub = nullptr;
};
