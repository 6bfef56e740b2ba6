/*
 * Drives the in-level HUD through a running level: which buttons it shows, how touches reach the
 * tank, when a pause is accepted, and what winning or leaving does. Tests enter a level through
 * the fixture, mostly start play, then act on the HUD by touch or direct call and read the results
 * from the shared game data, the tank and the panels. Much of that state outlives a single call,
 * so the order of writes matters, above all around closing and reopening the HUD.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/enemies/BossHp.h"
#include "game/garage/PanelSelectTank.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGamePause.h"
#include "game/level/PanelTeach.h"
#include "game/level/TaskShow.h"
#include "game/level/TeachMgr.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/player/Joystick.h"
#include "game/ui/GameWinAni.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/AudioHeard.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/UiDriver.h"

using namespace eng;

class GamePanelTest : public LevelFixture {
protected:
    // Looks at the whole parent chain, so a button that is on inside a switched-off panel counts
    // as hidden. A path that finds no object counts as hidden too.
    bool Shown(const std::string& child) {
        GameObject* g = GameObject::Find(Hud(child));
        return g && g->activeInHierarchy();
    }
    // Reopens the HUD as a level of this mode and chapter would.
    void Reopen(GameMode mode, int chapter) {
        // The HUD is closed first because closing itself writes to the game data. Mode and chapter
        // are set in between, so that the reopening reads the new values.
        hud()->gameObject().SetActive(false);
        data->curGameMode = mode;
        data->selectChapterI = chapter;
        hud()->gameObject().SetActive(true);
    }
};

TEST_F(GamePanelTest, TheHudOpensByModeWithTheButtonsTheTutorialAndTheChapterAllow) {
    Enter();
    TeachMgr::saveTeachItemTimes.assign(17, 0);
    // The first fields are what goes in, the flags what must be visible. One flag, skills, stands
    // for both SkillBtn0 and SkillBtn1.
    struct Case {
        const char* what;
        GameMode mode;
        int chapter, role;
        bool attack, skills, pause, battle, combination;
    };
    // The rows come in contrasting pairs. Chapter 0 hides attack and skills in chapter mode but
    // not in endless mode, and tank 5 gets the combination button in chapter 8 but not in chapter
    // 7. PK swaps the usual buttons and the pause for the battle panel.
    const Case cases[] = {
        {"first chapter, tutorial not done", GameMode::普通模式, 0, 0, false, false, true, false, false},
        {"later chapter", GameMode::普通模式, 1, 0, true, true, true, false, false},
        {"endless", GameMode::无尽模式, 0, 0, true, true, true, false, false},
        {"PK", GameMode::对战模式, 3, 0, false, false, false, true, false},
        {"tank 5, chapter 8, tutorial done", GameMode::普通模式, 8, 5, true, true, true, false, true},
        {"tank 5, chapter 7", GameMode::普通模式, 7, 5, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->curPlayerI = c.role;
        hud()->beHasTeachBtnTransform = true;
        Reopen(c.mode, c.chapter);
        EXPECT_EQ(Shown("NomalPanel/AttackBtn"), c.attack);
        EXPECT_EQ(Shown("NomalPanel/SkillBtn0"), c.skills);
        EXPECT_EQ(Shown("NomalPanel/SkillBtn1"), c.skills);
        EXPECT_FALSE(Shown("NomalPanel/SkillBtn3"));
        EXPECT_EQ(Shown("PauseBtn"), c.pause);
        EXPECT_EQ(Shown("BattlePanel"), c.battle);
        EXPECT_EQ(Shown("NomalPanel/BtnCombination"), c.combination);
        // Every opening must leave the buttons disabled and the revive count at 0, whatever the
        // mode.
        EXPECT_TRUE(data->beBtnDisable);
        EXPECT_EQ(data->curReviveNum, 0);
    }
    // Closing gives back a vehicle lent for the level and returns to chapter mode.
    data->curPlayerI = 4;
    data->tryLastPlayerI = 1;
    hud()->gameObject().SetActive(false);
    EXPECT_EQ(data->curPlayerI, 1);
    EXPECT_EQ(data->tryLastPlayerI, -1);
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
}

TEST_F(GamePanelTest, TheAttackButtonReachesTheTankAtItsIntervalAndTheCooldownCountsDown) {
    Enter();
    StartPlay();
    // Interval and running countdown are both set to a full second, so the press cannot fire at
    // once.
    hud()->attackBtnCD = 1.f;
    hud()->tempAttackBtnCD = 1.f;
    const Vector2 at = HudPoint("NomalPanel/AttackBtn");
    Input::Feed().TouchDown(1, at);
    w.Step();
    EXPECT_TRUE(hud()->isAttackBtnDown);
    EXPECT_FALSE(tank()->isAttack);
    // One second is 60 frames, and 70 leave a small margin. The finger stays down all this time.
    ASSERT_TRUE(w.RunUntil([&] { return tank()->isAttack; }, 70));
    Input::Feed().TouchUp(1, at);
    w.Step();
    EXPECT_FALSE(hud()->isAttackBtnDown);
    // Letting go clears the button state but does not cut short the attack under way, which ends
    // by itself within the next 70 frames.
    EXPECT_TRUE(tank()->isAttack);
    ASSERT_TRUE(w.RunUntil([&] { return !tank()->isAttack; }, 70));

    // A skill left with 0.01 s in a frame of 1/60 s goes below 0 for that frame and is exactly 0 after.
    hud()->playerSkillIsInCD[0] = 0.01f;
    w.Step();
    EXPECT_LT(hud()->playerSkillIsInCD[0], 0.f);
    w.Step();
    EXPECT_EQ(hud()->playerSkillIsInCD[0], 0.f);
}

TEST_F(GamePanelTest, PauseIsRefusedWhileDeadInATutorialStepOrDisabledAndFollowsTheApplicationPause) {
    Enter();
    StartPlay();
    PanelEventRecorder panels;
    // The recorder starts after play has begun, so its count begins at zero and covers just the
    // pauses asked for here.
    const auto pauses = [&] { return panels.Count("panel-show", PanelGamePause::panelName); };
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    // Each entry switches one obstacle on and off again, so that each is shown to refuse the pause
    // by itself.
    const std::vector<Case> refused = {
        {"tank dead", [&](bool on) { tank()->isDead = on; }},
        {"tutorial step",
         [&](bool on) { PanelTeach::self->teachEnum = on ? TeachEnum::Teach_Move : TeachEnum::Teach_Null; }},
        {"buttons disabled", [&](bool on) { data->beBtnDisable = on; }},
        {"win shown", [&](bool on) { hud()->beGameWinAni = on; }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        c.set(true);
        UiDriver::ClickPath(w, Hud("PauseBtn"));
        EXPECT_EQ(pauses(), 0);
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        c.set(false);
        w.RunFor(0.6f);
    }
    // The same click works once all obstacles are gone, which shows that the refusals came from
    // them and not from a button that could not be reached.
    UiDriver::ClickPath(w, Hud("PauseBtn"));
    EXPECT_EQ(pauses(), 1);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    // The game has to run again before the application pause is sent, or the second pause would
    // prove nothing.
    PanelGamePause::self->ContinueGame();
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    w.Step();
    // Sent to the background during play: the same pause.
    w.engine().SendApplicationPause(true);
    EXPECT_EQ(pauses(), 2);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    w.engine().SendApplicationPause(false);
    PanelGamePause::self->ContinueGame();
}

TEST_F(GamePanelTest, TheReturnToTheGarageGoesThroughClearToTheTankSelection) {
    Enter();
    StartPlay();
    hud()->GoBackCapter();
    // These flags change at once, while the garage opens only after the scene change.
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    EXPECT_TRUE(data->isGameOver);
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    // Clear is only a stop on the way, so it has to be waited for before the garage, each with a
    // limit of 600 steps.
    ASSERT_TRUE(w.RunUntil([] { return SceneManager::GetActiveScene().name == "Clear"; }, 600));
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive(); }, 600)) << w.log().Dump();
    EXPECT_FALSE(GamePanel::bePanelActive());
}

TEST_F(GamePanelTest, TheWinFreezesTheLevelOnceInAChapterAndEveryTimeInEndless) {
    Enter();
    StartPlay();
    // The win animation sounds the level's win, or the endless wave's, each time it plays.
    SoundEffectMgr* sounds = SoundEffectMgr::self;
    ASSERT_NE(sounds, nullptr);
    // Sums the plays of all endless win clips and the first chapter win clip, if there is one, so
    // it does not matter which clip was chosen.
    const auto winsHeard = [sounds] {
        std::vector<AssetRef<AudioClip>> clips = sounds->E_EndlessSuccess;
        if (!sounds->E_Pass_Level.empty()) clips.push_back(sounds->E_Pass_Level[0]);
        return TimesHeard(clips);
    };
    const int heardBefore = winsHeard();
    TaskShow* task = hud()->taskShow.get();
    hud()->showGameWin();
    EXPECT_TRUE(data->isGameWin);
    EXPECT_TRUE(hud()->beGameWinAni);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    // A second call in the same chapter win must add no sound: the count stays at one.
    hud()->showGameWin();
    EXPECT_EQ(winsHeard() - heardBefore, 1);
    // winAniEnds counts finished win animations, and the animation's object must be switched off
    // by then.
    ASSERT_TRUE(w.RunUntil([&] { return task->winAniEnds == 1; }, 600));
    EXPECT_FALSE(task->winAni->gameObject().activeSelf());
    // While won, the tank takes no hit and leaves no state.
    const int hp = tank()->curHp;
    tank()->SetReceiveAttack(50, Vector3::zero());
    EXPECT_EQ(tank()->curHp, hp);

    data->curGameMode = GameMode::无尽模式;
    hud()->showGameWin();
    hud()->showGameWin();
    // One win from the chapter and two from endless make three, so endless does not block a
    // repeat.
    EXPECT_EQ(winsHeard() - heardBefore, 3);
}

TEST_F(GamePanelTest, BossBarFlyLayoutAndDisplaysForwardWithTheirArguments) {
    Enter();
    BossHp* bar = hud()->bossHp.get();
    data->curGameMode = GameMode::无尽模式;
    // Endless takes the third argument divided by ten: 12345 gives 1234, with the rest dropped.
    // Chapter mode takes the second, which is why the next call passes 3000 there and leaves the
    // first at 5000.
    hud()->showBossHp(5000, 5000, 12345, ChapterBossEnum::Boss_Pig);
    EXPECT_EQ(bar->maxHp, 1234);
    data->curGameMode = GameMode::普通模式;
    hud()->showBossHp(5000, 3000, 12345, ChapterBossEnum::Boss_Pig);
    EXPECT_EQ(bar->maxHp, 3000);

    struct Case {
        int plane, chapter;
        bool teachOver, flySkill;
    };
    // SkillBtn2 needs plane 2 together with either the later chapter or a finished tutorial step.
    // Plane 0 does not get it even in chapter 9 with the step done.
    for (const Case& c :
         {Case{0, 9, true, false}, Case{2, 5, false, true}, Case{2, 3, false, false}, Case{2, 3, true, true}}) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " chapter " << c.chapter);
        data->curFollowCI = c.plane;
        data->selectChapterI = c.chapter;
        TeachMgr::saveTeachItemTimes.assign(17, 0);
        // A -2 in a step's entry marks it as done, while the zeros from the line above mean it is
        // still open.
        if (c.teachOver) TeachMgr::saveTeachItemTimes[static_cast<int>(TeachEnum::Teach_FlyModelSkill)] = -2;
        hud()->SetFlyPanel(true);
        EXPECT_TRUE(Shown("FlyShootPanel"));
        EXPECT_FALSE(Shown("NomalPanel"));
        EXPECT_EQ(Shown("FlyShootPanel/SkillBtn2"), c.flySkill);
    }
    // The tutorial table is static and would carry the last case's -2 into later tests.
    TeachMgr::saveTeachItemTimes.assign(17, 0);
    // False addresses the rival, so 300 must land in rivalHp while playerHp stays 0.
    hud()->ShowBattleHp(false, 300, 1000);
    EXPECT_FLOAT_EQ(hud()->battlePanel->rivalHp, 300.f);
    EXPECT_FLOAT_EQ(hud()->battlePanel->playerHp, 0.f);
}
