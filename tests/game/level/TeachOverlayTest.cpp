/*
 * Checks how the tutorial overlay opens a step, holds the game and gives everything back when the
 * step closes. The first fixture boots the game to its menu and empties the tutorial table; the
 * second plays in a test level and swaps in the shipped overlay. A typical test puts a record in
 * TeachMgr's table, opens its step through PanelTeach::OpenPanel, ends it by a tap, a drag, a time
 * limit or SetEndTeach, and then compares parents, counters and pauses. The panel, the counters
 * and TimeScale::pauseNum are static, so they are shared by whatever runs in the process.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "game/core/InitSet.h"
#include "game/core/TimeScale.h"
#include "game/level/DoDialogAni.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Joystick.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;
using E = TeachEnum;

namespace {

// The shipped game booted to its title screen, with the shipped tutorial overlay and a tutorial table made in
// code, on an empty store.
class TeachOverlayTest : public ::testing::Test {
protected:
    // The scene must load and the menu be up before the singletons below are read, since
    // UiMgr::self and TeachMgr::self come from the booted game. The table, the counters and the
    // pause count then start empty, so a test knows only the records it adds and can expect
    // absolute counts.
    void SetUp() override {
        ASSERT_TRUE(w.LoadScene("Boot"));
        ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
        UiMgr::self->HideMenuPanels();
        mgr = TeachMgr::self;
        ASSERT_NE(mgr, nullptr);
        mgr->teachControl.clear();
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        TimeScale::pauseNum = 0;
        TimeScale::SetPause(false);
        canvas = &UiMgr::self->uiCanvas->transform();
        holder = w.Create("Holder", canvas);
        button = w.Create("Btn", &holder->transform());
    }
    // pauseNum is static and outlives the fixture, so a test that stops at a failed ASSERT with a
    // step still open must not leave its hold to the next test.
    void TearDown() override { TimeScale::pauseNum = 0; }

    // The chapter counts from 1 here, while OpenPanel takes an index from 0; -1 fits whatever
    // chapter is asked for. A teachMaxTime of 1 lets the step be shown once, after which OpenPanel
    // refuses it.
    TeachControl& Add(E step, int chapter) {
        TeachControl r;
        r.teachEnum = step;
        r.teachChaperI = chapter;
        r.teachMaxTime = 1;
        mgr->teachControl.push_back(r);
        return mgr->teachControl.back();
    }
    // A step that teaches a button, pausing, with a finger and a text box.
    TeachControl& AddButtonStep(E step, int chapter) {
        TeachControl& r = Add(step, chapter);
        r.beTeachBtn = r.beTeachFinger = r.beFingerLight = r.beStopTime = true;
        r.fingerDic = TeachFingerDic::F_RightUp;
        r.fingerPos = Vector3(30.f, 40.f, 0.f);
        r.dialogEnum = TeachDialogEnum::Dialog_Nomal_Da;
        r.teachWord = "点这里";
        r.dialogPos = Vector2(0.f, 100.f);
        return r;
    }
    // A timed step whose text types beside the first portrait.
    TeachControl& AddTimedStep(E step, float limit, float block) {
        // The limit ends the step by itself; block is the time after opening in which a tap cannot
        // end it. The text is long, so it is still typing when a test taps early.
        TeachControl& r = Add(step, 1);
        r.teachLimit = TeachLimit::Limit_Time;
        r.limitTime = limit;
        r.clickDelayTime = block;
        r.beStopTime = true;
        r.dialogEnum = TeachDialogEnum::Dialog_Role1;
        r.teachWord = "一段需要慢慢打出来的很长很长的教学文字";
        return r;
    }
    PanelTeach* teach() const { return PanelTeach::self; }
    // Asks for activeInHierarchy, so a part whose own switch is on still counts as hidden under an
    // inactive parent, and an empty reference counts as hidden too.
    static bool Shown(const Ref<Transform>& t) { return t && t->gameObject().activeInHierarchy(); }

    TestWorld w;
    TeachMgr* mgr = nullptr;
    Transform* canvas = nullptr;
    GameObject* holder = nullptr;
    GameObject* button = nullptr;
};

TEST_F(TeachOverlayTest, AStepLiftsItsButtonUnderTheFingerHoldsOnePauseAndOnCloseGivesBothBackAndIsSaved) {
    AddButtonStep(E::Teach_Tank1_Skill, -1);
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_Tank1_Skill, &button->transform(), 0)) << w.log().Dump();
    PanelTeach* p = teach();
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(p->teachEnum, E::Teach_Tank1_Skill);

    // The dark layer, the text box where the record puts it, the finger turned and lit.
    EXPECT_TRUE(Shown(p->teachP));
    ASSERT_NE(p->teachBG.get(), nullptr);
    EXPECT_FLOAT_EQ(p->teachBG->color.a, 0.8f);
    EXPECT_TRUE(Shown(p->teachDialogDaTF));
    EXPECT_EQ(p->teachWordDaTX->text, "点这里");
    EXPECT_EQ(p->teachDialogDaTF->localPosition(), Vector3(0.f, 100.f, 0.f));
    EXPECT_TRUE(Shown(p->teachFingerTX));
    EXPECT_TRUE(Shown(p->teachLightTF));
    EXPECT_TRUE(p->teachFinger->localRotation() == Quaternion::Euler(Vector3(180.f, 180.f, 0.f)));
    auto* finger = dynamic_cast<RectTransform*>(p->teachFingerTX.get());
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->anchoredPosition(), Vector2(30.f, 40.f));
    EXPECT_FALSE(Shown(p->btnTeackTF)) << "a button step ends only by its button";

    // The button is above the layer; the game is held once.
    EXPECT_EQ(button->transform().parent(), p->teachParent.get());
    EXPECT_EQ(p->teachBtn.get(), &button->transform());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    EXPECT_EQ(Time::timeScale(), 0.f);

    p->SetEndTeach(E::Teach_Attack);
    EXPECT_TRUE(PanelTeach::bePanelActive()) << "ending another step does nothing";

    p->SetEndTeach(E::Teach_Tank1_Skill);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(p->teachEnum, E::Teach_Null);
    EXPECT_EQ(button->transform().parent(), &holder->transform());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_NE(Time::timeScale(), 0.f);
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Tank1_Skill), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("teachTimes5"), 1);
    // The count of 1 has reached teachMaxTime 1, so the step is refused, and the button is not
    // moved, as the next check shows.
    EXPECT_FALSE(PanelTeach::OpenPanel(E::Teach_Tank1_Skill, &button->transform(), 0)) << "shown its one time";
    EXPECT_EQ(button->transform().parent(), &holder->transform());
}

// Several records may share a step for different chapters; closing acts on the one the opening found only.
TEST_F(TeachOverlayTest, ClosingAStepSettlesOnlyTheRecordItOpenedWith) {
    // Chapter 2's record still knows the button it lifted in an earlier showing.
    TeachControl& other = AddButtonStep(E::Teach_Dead_UP, 2);
    AddButtonStep(E::Teach_Dead_UP, 3);
    GameObject* elsewhere = w.Create("Elsewhere", canvas);
    GameObject* otherButton = w.Create("OtherBtn", &elsewhere->transform());
    other.teachBtn = &otherButton->transform();
    other.teachBtnParent = &holder->transform();
    // Another pop-up holds the game as well.
    TimeScale::SetPause(true);

    // Index 2 is chapter 3, so the second record is the one opened, though both are for the same
    // step. The hold taken above makes the count 1 and the step makes it 2.
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_Dead_UP, &button->transform(), 2));
    EXPECT_EQ(TimeScale::pauseNum, 2);
    teach()->SetEndTeach(E::Teach_Dead_UP);

    EXPECT_EQ(TimeScale::pauseNum, 1) << "only the step's own pause is given back";
    EXPECT_EQ(Time::timeScale(), 0.f) << "the other pop-up still holds the game";
    // Two records share the step's one counter; settling both on close would make it 2.
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Dead_UP), 1) << "one close, one count";
    EXPECT_EQ(button->transform().parent(), &holder->transform());
    EXPECT_EQ(otherButton->transform().parent(), &elsewhere->transform()) << "another chapter's button stays";
}

TEST_F(TeachOverlayTest, ATimedTextStepCompletesItsLineOnATapThenEndsAndChainsIntoItsSecondHalfUnderOnePause) {
    // The test opens only the first half; closing it opens the second, which therefore needs its
    // own record in the table.
    AddTimedStep(E::Teach_SaveAnimal1, 4.f, 0.5f);
    AddTimedStep(E::Teach_SaveAnimal2, 4.f, 0.5f);
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_SaveAnimal1, nullptr, 0));
    PanelTeach* p = teach();
    DoDialogAni* line = p->teachDialog1.get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Shown(p->teachRole1TX));
    EXPECT_TRUE(Shown(p->btnTeackTF)) << "a timed step takes taps";
    w.RunFor(0.2f);
    ASSERT_TRUE(line->showDialogAni) << "typing, in real time although the game is held";
    EXPECT_NE(line->dialogTX->text, line->dialogStr);

    // The first tap only completes the typing line, even while taps are held back.
    p->BtnTeach();
    EXPECT_EQ(line->dialogTX->text, line->dialogStr);
    EXPECT_EQ(p->teachEnum, E::Teach_SaveAnimal1);
    // The line is complete now, so this tap would end the step were it not still 0.2 seconds in,
    // short of 0.5.
    p->BtnTeach();
    EXPECT_EQ(p->teachEnum, E::Teach_SaveAnimal1) << "taps are held back for the first half second";

    // 0.2 + 0.4 = 0.6 seconds since opening, past the 0.5 second block, so the next tap ends the
    // step.
    w.RunFor(0.4f);
    p->BtnTeach();
    EXPECT_EQ(p->teachEnum, E::Teach_SaveAnimal2);
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_SaveAnimal1), 1);
    // The first half gives back its hold and the second takes its own, so the count is 1
    // afterwards, neither 0 nor 2.
    EXPECT_EQ(TimeScale::pauseNum, 1) << "one pause across the chain";

    // Left alone, the second half ends by its time limit, counted real time.
    w.RunFor(3.9f);
    EXPECT_EQ(p->teachEnum, E::Teach_SaveAnimal2);
    // 3.9 + 0.2 = 4.1 seconds, just past the limit of 4; the check before it lies just short. The
    // limit runs although the time scale is 0.
    w.RunFor(0.2f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_SaveAnimal2), 1);
    EXPECT_EQ(TimeScale::pauseNum, 0);
}

TEST_F(TeachOverlayTest, TapsEndOnlyWhatTheirStepAllows) {
    struct Case {
        const char* what;
        E step;
        float limit, block;
        float wait;
        bool endsByTap;
    };
    // In the first case the tap comes at 0.1 seconds with the line still typing, and unlike
    // Teach_SaveAnimal1 the move step ends on it instead of completing the line. In the second,
    // the tap at 0.5 lies within the 5 second block, which does not stretch the limit of 1 second.
    const Case cases[] = {
        {"a tap on a typing line of the move step ends it at once", E::Teach_Move, 3.f, 0.f, 0.1f, true},
        {"a block longer than the limit: only the limit ends it", E::Teach_Word1, 1.f, 5.f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mgr->teachControl.clear();
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        AddTimedStep(c.step, c.limit, c.block);
        ASSERT_TRUE(PanelTeach::OpenPanel(c.step, nullptr, 0));
        w.RunFor(c.wait);
        teach()->BtnTeach();
        EXPECT_EQ(teach()->teachEnum == E::Teach_Null, c.endsByTap);
        // Waits the whole limit once more. A step already ended by the tap must not be counted
        // again by its timer, and one that ignored the tap has now lived 0.5 + 1 = 1.5 seconds,
        // past its limit of 1.
        w.RunFor(c.limit);
        EXPECT_FALSE(PanelTeach::bePanelActive());
        EXPECT_EQ(TeachMgr::getTeachTimes(c.step), 1);
        EXPECT_EQ(TimeScale::pauseNum, 0);
    }
}

TEST_F(TeachOverlayTest, AFreeHintStaysOnItsButtonWhileNoStepShowsAndAStepTakesItBack) {
    PanelTeach::OpenPanel(E::Teach_Null, nullptr, 0);
    PanelTeach* p = teach();
    ASSERT_NE(p, nullptr);
    // The finger is moved out of the overlay to the given parent. Its visibility then follows that
    // parent, so it can be seen while no step is shown.
    p->SetFreeTeach(&holder->transform(), Vector3(12.f, 8.f, 0.f), true, TeachFingerDic::F_LeftDown);
    EXPECT_TRUE(p->beShowFreeTeach);
    EXPECT_EQ(p->teachFingerTX->parent(), &holder->transform());
    EXPECT_TRUE(p->teachFingerTX->gameObject().activeInHierarchy()) << "shown on the other panel";
    EXPECT_EQ(p->teachFingerTX->localPosition(), Vector3(12.f, 8.f, 0.f));

    AddButtonStep(E::Teach_Attack, -1);
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_Attack, &button->transform(), 0));
    EXPECT_FALSE(p->beShowFreeTeach);
    EXPECT_EQ(p->teachFingerTX->parent(), &p->transform());
}

TEST_F(TeachOverlayTest, WithTheTutorialSwitchedOffNothingOpensAndNothingIsCounted) {
    AddButtonStep(E::Teach_Attack, -1);
    InitSet::self->beCancleTeach = true;
    EXPECT_FALSE(PanelTeach::OpenPanel(E::Teach_Attack, &button->transform(), 0));
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(button->transform().parent(), &holder->transform());
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Attack), 0);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    // The checks above are EXPECTs, which do not leave the test, so the switch is put back even
    // when one of them fails.
    InitSet::self->beCancleTeach = false;
}

// A button step whose caller has no button to give must not hold the screen with nothing to press.
TEST_F(TeachOverlayTest, AButtonStepWithoutItsButtonEndsOnATap) {
    AddButtonStep(E::Teach_FreeUp, -1);
    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_FreeUp, nullptr, 0));
    // With a button given this tap target stays hidden, as the first test checks; without one it
    // must be shown, or the step could not be left while the game is held.
    ASSERT_TRUE(Shown(teach()->btnTeackTF));
    teach()->BtnTeach();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
}

} // namespace

namespace {

// The shipped overlay over the test level's HUD.
class TeachOverlayLevelTest : public LevelFixture {
protected:
    // The static self is cleared and the old object destroyed at once, so the OpenPanel call finds
    // no panel and brings in the shipped one. Call it before StartPlay where the level opens a
    // step of its own, or that step would be on the panel destroyed here.
    void UseShippedOverlay() {
        if (PanelTeach* bare = PanelTeach::self) {
            PanelTeach::self = nullptr;
            Object::DestroyImmediate(&bare->gameObject());
        }
        PanelTeach::OpenPanel(E::Teach_Null, nullptr, 0);
        ASSERT_NE(PanelTeach::self, nullptr);
        ASSERT_NE(PanelTeach::self->teachParent.get(), nullptr) << "the shipped layout";
    }
};

TEST_F(TeachOverlayLevelTest, TheMoveStepLiftsTheStickHidesWhileItIsHeldAndHandsItBack) {
    Enter(0, 0);
    UseShippedOverlay();
    StartPlay();
    PanelTeach* p = PanelTeach::self;
    ASSERT_EQ(p->teachEnum, E::Teach_Move) << w.log().Dump();
    Transform* stick = &hud()->joystick->transform();
    // The stick has already been lifted, so its home is looked up by path instead of read from its
    // parent.
    Transform* home = &GameObject::Find(Hud("NomalPanel"))->transform();
    EXPECT_EQ(stick->parent(), p->teachParent.get());
    EXPECT_TRUE(hud()->beTeachMove) << "the stick may not go left";

    // The thumb on the stick hides the dark layer and the finger; lifted, they come back.
    const Vector2 at = UiPointer::ScreenCenterOf(*dynamic_cast<RectTransform*>(stick));
    UiDriver::Press(w, at);
    EXPECT_TRUE(hud()->joystick->isClick);
    EXPECT_FALSE(p->teachP->gameObject().activeSelf());
    EXPECT_FALSE(p->teachFingerTX->gameObject().activeSelf());
    UiDriver::Release(w, at);
    EXPECT_TRUE(p->teachP->gameObject().activeSelf());
    EXPECT_TRUE(p->teachFingerTX->gameObject().activeSelf());

    p->SetEndTeach(E::Teach_Move);
    EXPECT_EQ(stick->parent(), home);
    EXPECT_FALSE(hud()->beTeachMove);
    EXPECT_FALSE(PanelTeach::bePanelActive());
}

TEST_F(TeachOverlayLevelTest, TheFlyMoveStepEndsOnADragAndStartsTheFlySectionWhenNoStoryFollows) {
    Enter();
    UseShippedOverlay();
    StartPlay();
    TeachMgr* mgr = TeachMgr::self;
    mgr->teachControl.clear();
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
    TeachControl r;
    r.teachEnum = E::Teach_FlyModelMove;
    r.teachChaperI = -1;
    r.teachLimit = TeachLimit::Limit_Time;
    r.limitTime = 5.f;
    r.clickDelayTime = 0.5f;
    r.beStopTime = true;
    mgr->teachControl.push_back(r);
    ASSERT_NE(FollowC::self, nullptr);
    FollowC::self->SetState(FollowC::StateEnum::Stand);

    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_FlyModelMove, nullptr, data->selectChapterI));
    PanelTeach* p = PanelTeach::self;
    EXPECT_FLOAT_EQ(p->teachBG->color.a, 0.f) << "the fly section shows through";
    EXPECT_TRUE(p->teachFingerFlyTF->gameObject().activeSelf());
    // No time has passed since opening, so this drag falls in the 0.5 second block; after 0.6
    // seconds the end of a drag closes the step.
    p->SetDrag();
    EXPECT_EQ(p->teachEnum, E::Teach_FlyModelMove) << "taps and drags are held back at first";
    w.RunFor(0.6f);
    p->SetEndDrag();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(FollowC::self->curStateType, FollowC::StateEnum::FlyShoot_Ready);
    EXPECT_TRUE(hud()->flyShootPanel->activeSelf()) << "the fly layout";
    EXPECT_EQ(TimeScale::pauseNum, 0);
}

TEST_F(TeachOverlayLevelTest, TheSkillStepReadiesTheFirstSkillAndShowsItsButtonsAboveTheLayer) {
    Enter();
    UseShippedOverlay();
    StartPlay();
    TeachMgr* mgr = TeachMgr::self;
    mgr->teachControl.clear();
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
    TeachControl r;
    r.teachEnum = E::Teach_Tank1_Skill;
    r.teachChaperI = -1;
    r.beTeachBtn = r.beStopTime = r.beTeachFinger = true;
    mgr->teachControl.push_back(r);
    GamePanel* h = hud();
    ASSERT_GE(h->playerSkillBtn.size(), 2u);
    ASSERT_FALSE(h->playerSkillIsInCD.empty());
    // A running cooldown of 7 and two hidden buttons give the step something to undo, so the
    // checks after opening cannot pass by chance.
    h->playerSkillIsInCD[0] = 7.f;
    for (size_t i = 0; i < 2; ++i)
        h->playerSkillBtn[i]->gameObject().SetActive(false);
    Transform* btn = &h->playerSkillBtn[0]->transform();
    Transform* home = btn->parent();

    ASSERT_TRUE(PanelTeach::OpenPanel(E::Teach_Tank1_Skill, btn, data->selectChapterI));
    EXPECT_EQ(h->playerSkillIsInCD[0], 0.f) << "the taught skill is ready";
    EXPECT_TRUE(h->playerSkillBtn[0]->gameObject().activeSelf());
    EXPECT_TRUE(h->playerSkillBtn[1]->gameObject().activeSelf());
    EXPECT_EQ(btn->parent(), PanelTeach::self->teachParent.get());

    // Using the skill ends the step; the button goes home and the game runs again.
    h->SetReleaseSkills(0);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(btn->parent(), home);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(TeachMgr::getTeachTimes(E::Teach_Tank1_Skill), 1);
}

} // namespace
