/*
 * Checks the tutorial's table rules, its saved counters and the trigger that leads from the move
 * step to the attack step. The table tests build TeachMgr in code with four records, then set the
 * static counters and ask CheckTeach and CheckTeachOver, or open steps on a bare PanelTeach. The
 * trigger tests play in a level: the tank enters a Teach object, which ends the move step and a
 * second later opens the attack step. The counters reach PlayerPrefs through setTeachTimes and
 * come back through GetTeachItemTimes.
 */
#include "game/level/Teach.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/TimeScale.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/player/Joystick.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

using namespace eng;
using E = TeachEnum;

namespace {

// A chapter of -1 fits whatever chapter is asked for, and a maxTime of -1 sets no limit on
// showings.
TeachControl Rec(E step, int chapter, int maxTime) {
    TeachControl r;
    r.teachEnum = step;
    r.teachChaperI = chapter;
    r.teachMaxTime = maxTime;
    return r;
}

// A tutorial table made in code, on an empty store.
class TeachTableTest : public ::testing::Test {
protected:
    // The object stays inactive until its table is filled, so the manager starts with the records
    // in place. GetTeachItemTimes then loads the static counters from the empty store, which
    // clears what an earlier test left in them.
    TeachTableTest() {
        GameObject* go = w.Create("TeachMgr");
        go->SetActive(false);
        mgr = go->AddComponent<TeachMgr>();
        mgr->teachControl = {Rec(E::Teach_Move, 1, 1), Rec(E::Teach_Attack, -1, -1), Rec(E::Teach_YSQ, 3, 1),
                             Rec(E::Teach_SaveAnimal1, 3, 1)};
        go->SetActive(true);
        TeachMgr::GetTeachItemTimes();
    }
    TestWorld w;
    TeachMgr* mgr = nullptr;
};

} // namespace

TEST_F(TeachTableTest, RecordsAreFoundByStepChapterAndCountAndTellWhenAStepIsOver) {
    struct Case {
        const char* what;
        E step;
        int counter, chapter;
        bool found, over;
    };
    // Found and over are not opposites: a step asked for in the wrong chapter, or one without
    // records, is neither. For Teach_Move a count of 1 reaches its limit of 1, so it is over;
    // Teach_Attack has no limit and is over only by the mark -2. Teach_YSQ, set for chapter 3,
    // also fits 9, while Teach_SaveAnimal1, also set for 3, does not fit 4.
    const Case cases[] = {
        {"shown once at most, not yet shown", E::Teach_Move, 0, 1, true, false},
        {"another chapter", E::Teach_Move, 0, 2, false, false},
        {"shown its one time", E::Teach_Move, 1, 1, false, true},
        {"finished", E::Teach_Move, -2, 1, false, true},
        {"unlimited, shown often", E::Teach_Attack, 7, 5, true, false},
        {"unlimited, finished", E::Teach_Attack, -2, 5, false, true},
        {"red packet before its chapter", E::Teach_YSQ, 0, 2, false, false},
        {"red packet at its chapter", E::Teach_YSQ, 0, 3, true, false},
        {"red packet past its chapter", E::Teach_YSQ, 0, 9, true, false},
        {"another step past its chapter", E::Teach_SaveAnimal1, 0, 4, false, false},
        {"another step at its chapter", E::Teach_SaveAnimal1, 0, 3, true, false},
        {"a step without records", E::Teach_EndLess, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        TeachMgr::saveTeachItemTimes[static_cast<int>(c.step)] = c.counter;
        TeachControl* rec = TeachMgr::CheckTeach(c.step, c.chapter);
        EXPECT_EQ(rec != nullptr, c.found);
        if (rec) {
            EXPECT_EQ(rec->teachEnum, c.step);
        }
        EXPECT_EQ(TeachMgr::CheckTeachOver(c.step), c.over);
    }
}

TEST_F(TeachTableTest, CountersAreSavedUnderTeachTimesOneToThirtyAndOnlyMinusTwoFinishes) {
    TeachMgr::setTeachTimes(E::Teach_Move, 1);
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(PlayerPrefs::HasKey("teachTimes" + std::to_string(n))) << n;
    EXPECT_FALSE(PlayerPrefs::HasKey("teachTimes31"));
    // Element i is step i, saved under i + 1.
    EXPECT_EQ(PlayerPrefs::GetInt("teachTimes2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("teachTimes1"), 0);

    // -2 replaces the count instead of being added: 1 + -2 would give -1, which does not finish
    // the step.
    TeachMgr::setTeachTimes(E::Teach_Move, -2);
    EXPECT_EQ(PlayerPrefs::GetInt("teachTimes2"), -2);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(E::Teach_Move));
    // Adding to a finished step undoes the mark.
    TeachMgr::setTeachTimes(E::Teach_Move, 1);
    // Other numbers are added: -2 + 1 = -1, which is below the limit of 1 and not the mark, so the
    // step may be shown again.
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Move), -1);
    EXPECT_FALSE(TeachMgr::CheckTeachOver(E::Teach_Move));
    EXPECT_NE(TeachMgr::CheckTeach(E::Teach_Move, 1), nullptr);

    // A later start reads them back; a value of another type reads as 0 and says which key.
    PlayerPrefs::SetString("teachTimes3", "x");
    // Filled with 9, so the values read next can only have come from the store.
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 9);
    TeachMgr::GetTeachItemTimes();
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Move), -1);
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Attack), 0);
    EXPECT_TRUE(w.log().Contains("teachTimes3"));
}

TEST_F(TeachTableTest, TheOverlayOpensAllowedStepsCountsEachCloseAndSwitchesSteps) {
    GameObject* go = w.Create("PanelTeach");
    auto* teach = go->AddComponent<PanelTeach>();
    go->SetActive(false);
    GameObject* btn = w.Create("Btn");
    mgr->teachControl.push_back(Rec(E::Teach_Dead_UP, -1, 1));
    mgr->teachControl.push_back(Rec(E::Teach_FreeUp, -1, 1));
    // Only this record holds the game, so the count rises by one when it opens and not for the
    // step before it.
    mgr->teachControl.back().beStopTime = true;
    const int pauses = TimeScale::pauseNum;

    EXPECT_FALSE(PanelTeach::OpenPanel(E::Teach_Move, nullptr, 1)) << "chapter index 1 is chapter 2";
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_Dead_UP, &btn->transform(), 3));
    EXPECT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(teach->teachBtn.get(), &btn->transform());
    // Opening the next step closes and counts the shown one in the same call.
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_FreeUp, nullptr, 3));
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Dead_UP), 1);
    EXPECT_EQ(teach->teachEnum, E::Teach_FreeUp);
    EXPECT_EQ(TimeScale::pauseNum, pauses + 1);
    teach->SetEndTeach(E::Teach_Dead_UP);
    EXPECT_EQ(teach->teachEnum, E::Teach_FreeUp) << "only the shown step ends";
    teach->SetEndTeach(E::Teach_FreeUp);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_FreeUp), 1);
    EXPECT_EQ(TimeScale::pauseNum, pauses);
    EXPECT_FALSE(PanelTeach::OpenPanel(E::Teach_FreeUp, nullptr, 3)) << "shown its one time";
}

class TeachTriggerTest : public LevelFixture {
protected:
    // Puts the trigger dz along z from the tank, the axis it drives on. The method returns a
    // value, so it uses EXPECT: an ASSERT would need a void function.
    Teach* PlaceTrigger(float dz) {
        GameObject* go = w.Instantiate("Level/Teach");
        EXPECT_NE(go, nullptr) << w.log().Dump();
        go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, dz));
        return go->GetComponent<Teach>();
    }
};

TEST_F(TeachTriggerTest, InTheFirstChapterDrivingIntoTheTriggerEndsTheMoveStepAndOpensTheAttackStep) {
    Enter(0, 0);
    StartPlay();
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, E::Teach_Move);
    EXPECT_EQ(PanelTeach::self->teachBtn.get(), &hud()->joystick->transform());
    Teach* trigger = PlaceTrigger(3.f);

    // Drive right with the stick until the trigger takes the move step away.
    const Vector2 stick = HudPoint("NomalPanel/Joystick");
    UiDriver::Press(w, stick);
    UiDriver::MoveTo(w, stick + Vector2(80.f, 0.f));
    const bool ended = w.RunUntil([] { return PanelTeach::self->teachEnum == E::Teach_Null; }, 600);
    UiDriver::Release(w, stick + Vector2(80.f, 0.f));
    // Checked after the release, so a failed drive does not leave the stick pressed.
    ASSERT_TRUE(ended) << "tank z " << tank()->transform().position().z;
    EXPECT_TRUE(trigger->isCollider);
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Move), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("teachTimes2"), 1);

    // A second later the attack step points at the attack button, with the game held.
    const int pauses = TimeScale::pauseNum;
    // 0.8 seconds is short of the one second delay; 0.8 + 0.3 = 1.1 is past it.
    w.RunFor(0.8f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    w.RunFor(0.3f);
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, E::Teach_Attack);
    EXPECT_EQ(PanelTeach::self->teachBtn.get(), &hud()->attackBtn->transform());
    EXPECT_EQ(TimeScale::pauseNum, pauses + 1);

    // Pressing it ends the step: counted, saved, the hold released.
    UiDriver::ClickPath(w, Hud("NomalPanel/AttackBtn"));
    w.Step();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Attack), 1);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(E::Teach_Attack));
    EXPECT_EQ(TimeScale::pauseNum, pauses);

    // Touched again, it does nothing.
    trigger->OnTriggerEnter(*tank()->GetComponent<Collider>());
    w.RunFor(1.5f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Move), 1);
}

TEST_F(TeachTriggerTest, OnlyTheTankInTheFirstChapterFiresIt) {
    Enter(0, 5);
    StartPlay();
    // Another body on the player's layer.
    GameObject* other = w.Create("Other");
    // Being on the tank's layer is not enough to fire the trigger; the body has to be the tank.
    other->SetLayer(data->playerLayer);
    auto* box = other->AddComponent<BoxCollider>();
    // Placed well away from the tank, because this test calls OnTriggerEnter itself instead of
    // driving into the trigger.
    Teach* trigger = PlaceTrigger(20.f);
    trigger->OnTriggerEnter(*box);
    EXPECT_FALSE(trigger->isCollider);

    // The tank outside the first chapter: it fires but opens nothing.
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
    // The counts were cleared just before, so the step stays shut because of the chapter and not
    // because it was already shown. The trigger is used up all the same.
    trigger->OnTriggerEnter(*tank()->GetComponent<Collider>());
    EXPECT_TRUE(trigger->isCollider);
    w.RunFor(1.5f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    // Enabled again, it is armed again.
    trigger->gameObject().SetActive(false);
    trigger->gameObject().SetActive(true);
    EXPECT_FALSE(trigger->isCollider);
}
