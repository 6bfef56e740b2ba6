/*
 * Checks the tank's state machine: which changes SetState accepts, and how attack, skill, special
 * attack and the jump before merging run to their end. A test asks for a state through SetState,
 * SetControlSkill, the HUD or a touch, then steps frames until the animation moves the tank on.
 * The waits have frame limits, so a transition that never comes fails instead of hanging. Skill
 * and special attack tests enter with a tank that has the feature, and assert that it does.
 */
#include "engine/audio/AudioRecorder.h"
#include "engine/input/Input.h"
#include "game/level/PanelTeach.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

using S = Player::StateEnum;

class PlayerStateTest : public LevelFixture {
protected:
    // Puts the tank in `from` the way the game does: from Move, which takes every target.
    void Put(S from) {
        Player* p = tank();
        // A direct write, because some states, TransStay among them, refuse a SetState to Move and
        // would trap the next case.
        p->curStateType = S::Move;
        // TransStay is entered by way of TransJump, as in play, so the work of the jump state is
        // not skipped.
        if (from == S::TransStay) {
            p->SetState(S::TransJump);
            p->SetState(S::TransStay);
        } else {
            p->SetState(from);
        }
        // A fatal assertion inside a helper leaves only the helper; the calling test goes on, with
        // the failure recorded.
        ASSERT_EQ(p->curStateType, from);
    }
};

TEST_F(PlayerStateTest, TheGuardRefusesWhatTheCurrentStateDoesNotAllow) {
    Enter();
    StartPlay();
    struct Case {
        S from, to;
        bool accepted;
    };
    // The rules are not symmetric: HardHurt refuses Stun, but Stun accepts HardHurt. Skill states
    // let their own chain continue, SkillPre to Skill to SkillEnd, while refusing a stun or a
    // restart. TransJump accepts TransStay but not Move.
    const Case cases[] = {
        {S::SkillEnd, S::Attack, false},
        {S::SkillEnd, S::Move, true},
        {S::HardHurt, S::Stun, false},
        {S::HardHurt, S::Move, true},
        {S::SpecialHurt, S::Stun, true},
        {S::SpecialHurt, S::Attack, false},
        {S::SpecialHurt, S::SpecialHurt, false},
        {S::Skill, S::Stun, false},
        {S::Skill, S::SkillEnd, true},
        {S::SkillPre, S::Skill, true},
        {S::SkillPre, S::SkillPre, false},
        {S::SpecialAttack, S::Skill, false},
        {S::SpecialAttack, S::Dead, true},
        {S::TransJump, S::Move, false},
        {S::TransJump, S::TransStay, true},
        {S::TransStay, S::Move, false},
        {S::Stun, S::HardHurt, true},
        {S::Attack, S::Stun, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
        Put(c.from);
        tank()->SetState(c.to);
        // A refused request leaves the state as it was.
        EXPECT_EQ(tank()->curStateType, c.accepted ? c.to : c.from);
    }
    // Once the level is won nothing but Win is taken.
    Put(S::Stun);
    data->isGameWin = true;
    tank()->SetState(S::Move);
    EXPECT_EQ(tank()->curStateType, S::Stun);
    tank()->SetState(S::Win);
    EXPECT_EQ(tank()->curStateType, S::Win);
}

TEST_F(PlayerStateTest, TheSkillMayInterruptTheSpecialAttackOnlyInItsTutorialStep) {
    Enter(0);
    StartPlay();
    Put(S::SpecialAttack);
    tank()->SetState(S::Skill);
    EXPECT_EQ(tank()->curStateType, S::SpecialAttack);
    // The panel must be showing and also be at this step; the same request was refused just
    // before.
    PanelTeach::self->gameObject().SetActive(true);
    PanelTeach::self->teachEnum = TeachEnum::Teach_Tank1_Skill;
    tank()->SetState(S::Skill);
    EXPECT_EQ(tank()->curStateType, S::Skill);
}

TEST_F(PlayerStateTest, HoldingAttackKeepsTheAttackAndReleasingEndsItWithTheClip) {
    Enter();
    StartPlay();
    Player* p = tank();
    const Vector2 button = HudPoint("NomalPanel/AttackBtn");
    Input::Feed().TouchDown(1, button);
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Attack; }, 30));
    // Two seconds of holding must neither end the attack nor switch off its effect object.
    w.RunFor(2.f);
    EXPECT_EQ(p->curStateType, S::Attack);
    EXPECT_TRUE(p->NormalAttackTF->gameObject().activeSelf());
    Input::Feed().TouchUp(1, button);
    // Up to 60 frames are allowed, because releasing the button lets the running clip finish.
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Move; }, 60));
    EXPECT_FALSE(p->NormalAttackTF->gameObject().activeSelf());
}

// Tank 2 has a skill animation: its skill goes through SkillPre, Skill and SkillEnd.
TEST_F(PlayerStateTest, ASkillRequestTheGuardRefusesReportsNoSkillAndPlaysNoVoice) {
    Enter(2);
    StartPlay();
    Player* p = tank();
    ASSERT_TRUE(p->IsHaveSkillAnima);
    // Emptied first, so the count below covers only the accepted skill and whatever it played.
    AudioRecorder::Get()->Clear();
    ASSERT_TRUE(p->SetControlSkill(0));
    EXPECT_EQ(p->curStateType, S::SkillPre);
    const size_t voices = AudioRecorder::Get()->events().size();
    // In SkillPre (and SkillEnd) the request for SkillPre is refused.
    EXPECT_FALSE(p->SetControlSkill(0));
    EXPECT_EQ(AudioRecorder::Get()->events().size(), voices);
    Put(S::SkillEnd);
    EXPECT_FALSE(p->SetControlSkill(0));
    EXPECT_EQ(p->curStateType, S::SkillEnd);

    // The HUD starts no cooldown for a refused skill.
    Put(S::SkillPre);
    // With the cooldown at zero, only the tank's state can refuse the skill. A value still at zero
    // afterwards means that none was started.
    hud()->playerSkillIsInCD[0] = 0.f;
    hud()->SetReleaseSkills(0);
    EXPECT_EQ(hud()->playerSkillIsInCD[0], 0.f);
}

TEST_F(PlayerStateTest, TheSkillRunsPreSkillAndEndAndTheCooldownShowsOnTheHud) {
    Enter(2);
    StartPlay();
    Player* p = tank();
    hud()->SetReleaseSkills(0);
    EXPECT_EQ(p->curStateType, S::SkillPre);
    // The cooldown starts on the press, while the tank is still in SkillPre, and not when the
    // skill ends.
    EXPECT_FLOAT_EQ(hud()->playerSkillIsInCD[0], hud()->playerSkillCD[0]);
    EXPECT_FLOAT_EQ(hud()->playerSkillCDTmImage[0]->fillAmount(), 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Skill; }, 120));
    EXPECT_TRUE(p->isInSkill);
    EXPECT_TRUE(p->IsDisControl);
    // Waiting for the states one after another also checks their order; the skill itself gets the
    // longest limit.
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::SkillEnd; }, 600));
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Move; }, 120));
    EXPECT_FALSE(p->IsDisControl);
    EXPECT_EQ(p->MyHPTF->transform().localScale(), Vector3::one());
    // The overlay empties as the cooldown runs down; a second press meanwhile does nothing.
    const float fill = hud()->playerSkillCDTmImage[0]->fillAmount();
    EXPECT_GT(fill, 0.f);
    EXPECT_LT(fill, 1.f);
    hud()->SetReleaseSkills(0);
    EXPECT_EQ(p->curStateType, S::Move);
}

// Tank 1 has a special attack that fires by itself at full rage.
TEST_F(PlayerStateTest, FullRageFiresTheSpecialAttackOnceControlIsBack) {
    Enter(1);
    StartPlay();
    Player* p = tank();
    ASSERT_TRUE(p->IsHaveSpecialAttack);
    p->IsDisControl = true;
    p->curAngry = p->playerProperty.MaxAngry;
    // Without control the full rage is neither used nor lost; it waits.
    w.RunFor(0.5f);
    EXPECT_EQ(p->curStateType, S::Move);
    EXPECT_EQ(p->curAngry, p->playerProperty.MaxAngry);
    p->IsDisControl = false;
    w.Step(2);
    EXPECT_EQ(p->curStateType, S::SpecialAttack);
    // Firing spends the whole of the rage at once.
    EXPECT_EQ(p->curAngry, 0);
    // The effect object comes on some way into the attack, so it is waited for separately, and it
    // must be off again once the tank is back in Move.
    ASSERT_TRUE(w.RunUntil([&] { return p->MySpecialAttack.SpecialAttackTF->gameObject().activeSelf(); }, 120));
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Move; }, 120));
    EXPECT_FALSE(p->MySpecialAttack.SpecialAttackTF->gameObject().activeSelf());
}

TEST_F(PlayerStateTest, TheJumpBeforeMergingEndsInTransStayWhichOnlyTheTanksReappearanceLeaves) {
    Enter(4);
    StartPlay();
    Player* p = tank();
    ASSERT_TRUE(p->CheckCanTransComb());
    p->SetState(S::TransJump);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_TRUE(data->beBtnDisable);
    // A tank that is already jumping may not be offered for merging again.
    EXPECT_FALSE(p->CheckCanTransComb());
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::TransStay; }, 120));
    EXPECT_EQ(PlayerCombinationMgr::Instance()->transCombinaIndex, 1);
    // The body stays up at the jump height for as long as the tank waits in TransStay.
    EXPECT_NEAR(p->MyTFBody->localPosition().y, p->transJumpHight, 1e-3f);
    p->SetState(S::Move);
    EXPECT_EQ(p->curStateType, S::TransStay);
    // Hiding and showing the tank gets past the guard that has just refused Move, and also puts
    // the lifted body back at zero.
    p->SetDisappear();
    p->SetAppear();
    EXPECT_EQ(p->curStateType, S::Move);
    EXPECT_EQ(p->MyTFBody->localPosition(), Vector3::zero());
}
