/*
 * Runs the merge of tank and plane inside a loaded level: a test fills the gauge held by the
 * manager, steps the world so that the button reads it, starts the use, and steps on until the
 * form appears and later breaks up. The manager keeps the count and the progress of the merge,
 * while the button keeps the state 聚气中, 聚气满 or 使用中 that follows from them, so most tests read
 * both. Play has to come first, since it sets the two shared pointers, and Fill after it where a
 * lit button is needed. The closing test builds a bare manager without a level.
 */
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/enemies/Enemy.h"
#include "game/level/PanelTeach.h"
#include "game/player/CombinationLab.h"
#include "game/player/FollowC.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

using CT = CombinationLab::CombinationType;

class CombinationTest : public LevelFixture {
protected:
    // The ASSERT lines return from this helper alone, so a failure is recorded but the calling
    // test body still goes on.
    void Play(int role) {
        // The button's one-time tutorial has been seen; it would fill the gauge by itself.
        PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
        Enter(role);
        StartPlay();
        // Kills feed the gauge, so the level's own targets are switched off and the enemy list
        // emptied; the tests then start from the count of 0 asserted below.
        for (const char* n : {"Target0", "Target1", "Target2"})
            GameObject::Find(n)->SetActive(false);
        data->curGroundEnemyBionts.clear();
        m = PlayerCombinationMgr::Instance();
        lab = hud()->combinationLab.get();
        ASSERT_NE(m, nullptr);
        ASSERT_NE(lab, nullptr);
        lab->gameObject().SetActive(true);
        ASSERT_EQ(m->GetCombinationCollectN(), 0);
    }

    // Fills the gauge and lets the button see it.
    void Fill() {
        // With false as the last argument the second one is the amount put in, here a whole gauge.
        // The button takes up the new count in the step that follows, not in this call.
        m->SetCombinationCollectN(0, m->GetCombinationCollectMax(), false);
        w.Step();
        ASSERT_EQ(lab->combinationType, CT::聚气满);
    }

    PlayerCombinationMgr* m = nullptr;
    CombinationLab* lab = nullptr;
};

// Role minus 4 picks the form: 4, 5 and 6 use entries 0, 1 and 2. Roles 0 and 3 gain nothing, yet
// their maximum is still answered, from entry 0.
TEST_F(CombinationTest, TheGaugeGrowsOnlyForTheThreeCombiningTanksAndItsSizeFollowsTheMode) {
    Play(4);
    struct Case {
        int role;
        GameMode mode;
        int grows;
        int max;
    };
    const auto& cfg = m->combinationConfig;
    ASSERT_EQ(cfg.size(), 3u);
    // The last row puts 5 into a gauge whose size is 1 and still expects 5, so adding does not cap
    // the count at the maximum.
    const Case cases[] = {
        {0, GameMode::普通模式, 0, cfg[0].nomalModeCollectMax},
        {3, GameMode::无尽模式, 0, cfg[0].endLessModeCollectMax},
        {4, GameMode::普通模式, 5, cfg[0].nomalModeCollectMax},
        {5, GameMode::无尽模式, 5, cfg[1].endLessModeCollectMax},
        {6, GameMode::普通模式, 5, cfg[2].nomalModeCollectMax},
        {6, GameMode::对战模式, 5, 1},
    };
    for (const Case& c : cases) {
        data->curPlayerI = c.role;
        data->curGameMode = c.mode;
        // Has to follow the change of role and mode. It also empties the gauge: the third and
        // fourth rows both expect 5, not 5 and then 10.
        m->InitCombination();
        m->AddCombinationCollect(5);
        EXPECT_EQ(m->GetCombinationCollectN(), c.grows) << "role " << c.role;
        EXPECT_EQ(m->GetCombinationCollectMax(), c.max) << "role " << c.role;
    }
    // The tutorial's fill adds the endless gauge of form 1, in the chapter mode too.
    data->curPlayerI = 0;
    data->curGameMode = GameMode::普通模式;
    m->InitCombination();
    // With true as the last argument the amount of 0 is not what counts; form 1's endless maximum
    // goes in, although role 0 and the chapter mode are set.
    m->SetCombinationCollectN(1, 0, true);
    EXPECT_EQ(m->GetCombinationCollectN(), cfg[1].endLessModeCollectMax);
}

TEST_F(CombinationTest, KillsAndBossHitsFillTheGaugeUntilTheButtonLightsUp) {
    Play(4);
    Enemy* e = AddTarget("Foe", tank()->transform().position().z + 6.f, 100);
    ListOnce(e);
    // 100 damage on 100 health kills at once, so exactly one kill's worth is expected in the
    // gauge.
    e->SetReceiveAttack(100, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(m->GetCombinationCollectN(), m->killEnemyCollectN);
    w.Step();
    EXPECT_EQ(lab->combinationType, CT::聚气中);
    EXPECT_GT(lab->Fill(), 0.f);
    EXPECT_LT(lab->Fill(), 1.f);
    Fill();
    // The gauge already held the kill's share, and the fraction must still read exactly 1.
    EXPECT_FLOAT_EQ(lab->Fill(), 1.f);
    // The shipped button shows its full look and its ready animation.
    ASSERT_NE(lab->combinationProgressImg.get(), nullptr);
    EXPECT_FLOAT_EQ(lab->combinationProgressImg->fillAmount(), 1.f);
    EXPECT_FALSE(lab->unFinishShowObj->activeSelf());
    EXPECT_TRUE(lab->finishShowObj->activeSelf());
    EXPECT_TRUE(lab->transformAni->activeSelf());
}

// Follows one whole use: the start, the plane's descent, the swap to the form, the end of the
// animation, the countdown and the break-up. The original tank and plane are kept as pointers
// because both are hidden and brought back, not made anew.
TEST_F(CombinationTest, TankAndPlaneMergeForTheUseTimeAndComeBackWhereTheFormStood) {
    Play(4);
    Player* own = tank();
    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, nullptr);
    Fill();
    // Accepting the use takes effect inside the call: the flags and the jump state below are read
    // without a step in between.
    ASSERT_TRUE(lab->SetCombinationType(CT::使用中));
    EXPECT_TRUE(m->beCombinaAni);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_EQ(own->curStateType, Player::StateEnum::TransJump);
    // The plane circles down around the tank while the tank hangs in its jump.
    ASSERT_TRUE(w.RunUntil([&] { return m->transCombinaIndex == 1; }, 300));
    const Vector3 around = own->transform().position();
    const Vector3 p0 = plane->transform().position();
    w.Step(10);
    const Vector3 p1 = plane->transform().position();
    // The descent speed is per second, so ten frames are multiplied by the step time. The turning
    // speed further down is in degrees per frame and is multiplied by 10 alone.
    EXPECT_NEAR(p0.y - p1.y, m->Config(0).followCDownSpeed * 10.f * w.step(), 0.05f);
    // Takes the tank's place and the height out of a position, which leaves just the direction
    // from the tank and so the angle turned around it.
    auto flat = [&](Vector3 v) {
        v = v - around;
        v.y = 0.f;
        return v;
    };
    const float turned = Vector3::Angle(flat(p0), flat(p1));
    EXPECT_NEAR(turned, m->Config(0).followCRotationSpeed * 10.f, 0.5f);
    ASSERT_TRUE(w.RunUntil([&] { return m->BeCombinationIng(); }, 600)) << w.log().Dump();
    Player* comb = tank();
    // The form is destroyed at the break-up, so the raw pointer must not be used after that; the
    // Ref turns null instead and is checked at the end.
    Ref<Player> combRef(comb);
    ASSERT_NE(comb, own);
    EXPECT_TRUE(comb->bePlayerCombination);
    EXPECT_TRUE(own->beDisappear);
    EXPECT_TRUE(plane->beDisappear);
    EXPECT_FALSE(own->thisCapsuleCollider->enabled());
    // The form is already in place while the animation still runs, which is why the buttons stay
    // disabled until this second wait is over.
    ASSERT_TRUE(w.RunUntil([&] { return !m->beCombinaAni; }, 900)) << w.log().Dump();
    EXPECT_FALSE(data->beBtnDisable);
    // The form stands elsewhere when its time runs out.
    Vector3 at = comb->transform().position();
    at.z += 3.f;
    comb->transform().SetPosition(at);
    const float use = m->GetCombinationUseTime();
    ASSERT_GT(use, 0.f);
    w.RunFor(use * 0.5f);
    EXPECT_TRUE(m->BeCombinationIng());
    // Half of the use time should leave the button near 0.5; the band from 0.3 to 0.7 absorbs the
    // frames on either side.
    EXPECT_GT(lab->Fill(), 0.3f);
    EXPECT_LT(lab->Fill(), 0.7f);
    ASSERT_TRUE(w.RunUntil([&] { return !m->BeCombinationIng(); }, static_cast<int>(use * 60.f)));
    w.Step();
    EXPECT_EQ(tank(), own);
    EXPECT_EQ(FollowC::self, plane);
    EXPECT_FALSE(own->beDisappear);
    EXPECT_FALSE(plane->beDisappear);
    EXPECT_TRUE(own->thisCapsuleCollider->enabled());
    // The form was moved 3 units along z, so the tank has to reappear there and not where it
    // jumped.
    EXPECT_NEAR(own->transform().position().z, at.z, 0.5f);
    EXPECT_EQ(m->GetCombinationCollectN(), 0);
    EXPECT_EQ(lab->combinationType, CT::聚气中);
    w.Step();
    EXPECT_EQ(combRef.get(), nullptr);
}

// Goes through a real tap instead of calling the button's method. Role 5 gives form index 1;
// buttons 0 and 1 belong to the tank and button 3 to the form.
TEST_F(CombinationTest, ATapOnTheLitButtonStartsTheTransformationAndSwapsTheSkillButtons) {
    Play(5);
    Fill();
    ASSERT_TRUE(lab->gameObject().activeInHierarchy());
    ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/BtnCombination"))) << w.log().Dump();
    w.Step();
    EXPECT_EQ(lab->combinationType, CT::使用中);
    EXPECT_TRUE(m->beCombinaAni);
    EXPECT_EQ(m->GetCombinationRoleI(), 1);
    auto shown = [&](int i) {
        const auto& b = hud()->playerSkillBtn;
        return i < static_cast<int>(b.size()) && b[static_cast<size_t>(i)] &&
               b[static_cast<size_t>(i)]->gameObject().activeSelf();
    };
    // The helper answers false for a missing button, so without this check the two EXPECT_FALSE
    // lines would also pass on an empty list.
    ASSERT_GE(hud()->playerSkillBtn.size(), 4u);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(3));
    ASSERT_TRUE(w.RunUntil([&] { return m->BeCombinationIng() && !m->beCombinaAni; }, 1500));
    // A second tap while in use does nothing.
    ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/BtnCombination")));
    w.Step();
    EXPECT_EQ(lab->combinationType, CT::使用中);
    EXPECT_TRUE(m->BeCombinationIng());
    // The break-up gives the tank's own skill buttons back, the first one ready.
    ASSERT_TRUE(
        w.RunUntil([&] { return !m->BeCombinationIng(); }, static_cast<int>(m->GetCombinationUseTime() * 61.f)));
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(3));
    EXPECT_EQ(hud()->playerSkillIsInCD[0], 0.f);
}

TEST_F(CombinationTest, ABossEntranceFreezesTheUseTime) {
    Play(5);
    Fill();
    ASSERT_TRUE(lab->SetCombinationType(CT::使用中));
    ASSERT_TRUE(w.RunUntil([&] { return m->BeCombinationIng() && !m->beCombinaAni; }, 1500));
    data->BeBossComeCamera = true;
    // Runs two seconds longer than the whole use time; the form can outlast that only if the
    // countdown stands still while the flag is set.
    w.RunFor(m->GetCombinationUseTime() + 2.f);
    EXPECT_TRUE(m->BeCombinationIng());
    data->BeBossComeCamera = false;
    ASSERT_TRUE(
        w.RunUntil([&] { return !m->BeCombinationIng(); }, static_cast<int>(m->GetCombinationUseTime() * 61.f)));
}

TEST_F(CombinationTest, AFormWithNoUseTimeIsRefusedSoNoUseEndsBeforeItsMerge) {
    Play(4);
    Player* own = tank();
    // Role 4 reads entry 0, so this is the entry that the refusal below depends on. It is changed
    // after Play, which sets the manager pointer.
    m->combinationConfig[0].nomalModeUseTime = 0.f;
    Fill();
    EXPECT_FALSE(lab->SetCombinationType(CT::使用中));
    EXPECT_EQ(lab->combinationType, CT::聚气满);
    EXPECT_FALSE(m->beCombinaAni);
    // Gives a delayed merge a full second to show itself before the tank is checked.
    w.RunFor(1.f);
    EXPECT_EQ(tank(), own);
    EXPECT_FALSE(own->beDisappear);
    // A break-up with nothing hidden leaves the tank and the plane as they are.
    FollowC* plane = FollowC::self;
    m->DisintegrateCombination();
    EXPECT_EQ(tank(), own);
    EXPECT_EQ(FollowC::self, plane);
}

TEST_F(CombinationTest, TheButtonDoesNothingWhileTheTankCannotTransform) {
    Play(6);
    Fill();
    // The stun lasts 3 seconds and the use is asked for in the same frame, so it cannot have worn
    // off. The refusal must leave the gauge full for a later try.
    tank()->SetDebuff(HurtType::Stun, 3.f);
    ASSERT_EQ(tank()->curStateType, Player::StateEnum::Stun);
    EXPECT_FALSE(lab->SetCombinationType(CT::使用中));
    EXPECT_EQ(lab->combinationType, CT::聚气满);
    EXPECT_FALSE(m->beCombinaAni);
}

// The base already is a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CombinationHintTest : public CombinationTest, public ::testing::WithParamInterface<int> {};

// The parameter is the saved count of passed chapters.
TEST_P(CombinationHintTest, InTheEarlyChaptersAFullGaugeIsPointedAtForFiveSecondsInTurn) {
    const int passed = GetParam();
    Play(4);
    data->savePassChapterI = passed;
    PanelTeach* teach = PanelTeach::self;
    ASSERT_NE(teach, nullptr);
    // Both parts are needed: the overlay may be pointing at something other than this button.
    auto pointed = [&] { return teach->beShowFreeTeach && teach->freeTeachParent.get() == &lab->transform(); };
    Fill();
    struct Step {
        float run;
        bool shown;
    };
    const bool early = passed <= 5;
    // The readings fall at 4.5, 5.5, 9.5, 11, 14 and 15 seconds: off for five, on for five, off
    // for five, and on again right at the last switch. With 6 chapters passed, all six expect no
    // finger.
    for (const Step st : {Step{4.5f, false}, Step{1.f, early}, Step{4.f, early}, Step{1.5f, false}, Step{3.f, false},
                          Step{1.f, early}}) {
        w.RunFor(st.run);
        EXPECT_EQ(pointed(), st.shown) << "after " << st.run;
    }
    if (early) {
        // Used, the gauge no longer asks for a finger; it goes back to the overlay.
        ASSERT_TRUE(lab->SetCombinationType(CT::使用中));
        w.Step();
        EXPECT_FALSE(pointed());
    }
}

// The two values lie on either side of the limit of 5 passed chapters.
INSTANTIATE_TEST_SUITE_P(PassedChapters, CombinationHintTest, ::testing::Values(2, 6));

} // namespace

namespace {

TEST(CombinationConfig, AManagerWithMissingOrUnusableFormsSaysSoAndAnswersWithDefaults) {
    TestWorld w;
    Data* data = w.Create("Data")->AddComponent<Data>();
    GameObject* go = w.Create("Comb");
    // Kept inactive until the bad list is in place, so that the manager's check on activation sees
    // it.
    go->SetActive(false);
    auto* m = go->AddComponent<PlayerCombinationMgr>();
    PlayerCombinationMgr::PlayerCombinationConfig bad;
    bad.nomalModeUseTime = 0.f;
    m->combinationConfig = {bad};
    go->SetActive(true);
    EXPECT_TRUE(w.log().Contains("PlayerCombinationMgr \"Comb\": combinationConfig has 1 entries")) << w.log().Dump();
    EXPECT_TRUE(w.log().Contains("combinationConfig[0]: a use time of 0 or less")) << w.log().Dump();
    // Role 6 asks for entry 2 of a list that has one, so the maximum comes from maxCollectN.
    data->curPlayerI = 6;
    const PlayerCombinationMgr::PlayerCombinationConfig defaults;
    m->maxCollectN = 80;
    EXPECT_EQ(m->GetCombinationCollectMax(), 80);
    // Index 2 is outside the list as well; the answer is the default use time, not the 0 stored in
    // entry 0.
    m->combinationRoleI = 2;
    EXPECT_FLOAT_EQ(m->GetCombinationUseTime(), defaults.nomalModeUseTime);
}

} // namespace
