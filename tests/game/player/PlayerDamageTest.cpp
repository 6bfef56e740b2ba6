/*
 * Sends hits to the tank through SetReceiveAttack and checks its HP, its state and who has
 * control, then follows it through death, revive and the win routine. Tests begin in running play
 * with 1000 of 1000 HP, so an expected value is 1000 less the hits that were accepted. Damage
 * shows at once, while stuns, the revive offer, the revive shield and the win routine need frames
 * to run.
 */
#include "engine/core/Time.h"
#include "game/level/PanelGameRelive.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

using S = Player::StateEnum;

class PlayerDamageTest : public LevelFixture {
protected:
    void SetUp() override {
        Enter();
        StartPlay();
        // Set last, so that entering the level cannot replace these numbers with those of the
        // saved record.
        tank()->maxHp = tank()->curHp = 1000;
    }
};

TEST_F(PlayerDamageTest, HitsAreIgnoredUnderEveryGuard) {
    Player* p = tank();
    struct Case {
        const char* what;
        // Turns a single guard on or off, so that a case fails for its own guard and not for a
        // neighbour's.
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases = {
        {"level won", [&](bool on) { data->isGameWin = on; }},
        {"drive-in", [&](bool on) { p->isShowTank = on; }},
        {"skill object", [&](bool on) { p->isInSkill = on; }},
        {"trial tank", [&](bool on) { p->IsShiYong = on; }},
        {"own shield", [&](bool on) { p->curShieldBuffTime = on ? 1.f : 0.f; }},
        {"shield card", [&](bool on) { data->beUseCardShield = on; }},
        {"boss entry", [&](bool on) { data->BeBossComeCamera = on; }},
        {"win animation", [&](bool on) { hud()->beGameWinAni = on; }},
        {"transformation", [&](bool on) { PlayerCombinationMgr::Instance()->beCombinaAni = on; }},
        {"hidden", [&](bool on) { p->beDisappear = on; }},
        {"combined form", [&](bool on) { p->bePlayerCombination = on; }},
        {"video trial", [&](bool on) { p->IsShiYongByVideo = on; }},
        {"in a skill state", [&](bool on) { p->curStateType = on ? S::SkillPre : S::Move; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(true);
        // The hit carries both damage and a stun, so a guard that stopped only one of them would
        // be caught.
        p->SetReceiveAttack(100, Vector3::zero(), false, HurtType::Stun, 2.f, HurtEffectType::Normal);
        EXPECT_EQ(p->curHp, 1000);
        // Compared with Stun rather than Move, because the last case holds the tank in SkillPre.
        EXPECT_EQ(p->curStateType == S::Stun, false);
        c.set(false);
    }
    // A negative attack must not heal: subtracting -5 would give 1005.
    for (int attack : {0, -5}) {
        p->SetReceiveAttack(attack, Vector3::zero());
        EXPECT_EQ(p->curHp, 1000);
    }
    // The same 100 now lands, which shows that the guards were what stopped it before.
    p->SetReceiveAttack(100, Vector3::zero());
    EXPECT_EQ(p->curHp, 900);
}

TEST_F(PlayerDamageTest, HurtTypesReactThroughTheStateGuard) {
    Player* p = tank();
    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    EXPECT_TRUE(p->redBody[0]->gameObject().activeSelf());
    EXPECT_EQ(p->curStateType, S::Move);

    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::Stun, 2.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curStateType, S::Stun);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_TRUE(p->stunEffectTF->gameObject().activeSelf());
    w.RunFor(1.f);
    EXPECT_TRUE(p->IsDisControl);
    // A hard hit ends the stun at once.
    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curStateType, S::HardHurt);
    EXPECT_FALSE(p->IsDisControl);
    EXPECT_FALSE(p->stunEffectTF->gameObject().activeSelf());
    // A stun during a hard hit changes only the HP.
    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::Stun, 2.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curStateType, S::HardHurt);
    // The refused stun still costs HP: four hits of 10 so far leave 1000 - 40 = 960.
    EXPECT_EQ(p->curHp, 960);
    // The next stun would be refused during HardHurt, so the tank must be back in Move first.
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Move; }, 120));

    // A full stun of 2 s: control comes back, then the tank returns to Move.
    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::Stun, 2.f, HurtEffectType::Normal);
    // 1.9 s and then 2.1 s lie on either side of the 2 s stun, which pins its length to within a
    // fifth of a second.
    w.RunFor(1.9f);
    EXPECT_TRUE(p->IsDisControl);
    w.RunFor(0.2f);
    EXPECT_FALSE(p->IsDisControl);
    w.Step(2);
    EXPECT_EQ(p->curStateType, S::Move);
}

TEST_F(PlayerDamageTest, DeathAsksForTheRevivePanelOnceAndTheReviveShieldsForFiveSeconds) {
    Player* p = tank();
    // The counter is static and outlives a test, so it starts from zero here.
    PanelGameRelive::openCalls = 0;
    p->SetReceiveAttack(1000, Vector3::zero());
    EXPECT_TRUE(p->isDead);
    EXPECT_EQ(p->curHp, 0);
    // A hit on a dead tank must neither push HP below 0 nor ask for the panel a second time.
    p->SetReceiveAttack(10, Vector3::zero());
    EXPECT_EQ(p->curHp, 0);
    w.RunFor(2.f);
    EXPECT_EQ(PanelGameRelive::openCalls, 1);
    ASSERT_TRUE(PanelGameRelive::bePanelActive());
    // The revive itself is the panel's; here the tank is revived by hand once the offer is gone.
    PanelGameRelive::self->exitPanel();
    EXPECT_FALSE(p->MyTFBody->gameObject().activeSelf());
    // The pause is refused while the tank is dead.
    data->beBtnDisable = false;
    // beBtnDisable was cleared first so that it cannot be what holds stopGame back.
    const float scale = Time::timeScale();
    hud()->stopGame();
    EXPECT_EQ(Time::timeScale(), scale);

    // The revive panel sets the record's HP to its maximum, then revives.
    Data::SavePlayer& rec = data->_savePlayers[0];
    // The maximum follows the level, for example 400 + 40 * 3 = 520. The 1000 from SetUp must be
    // gone after the revive.
    rec.Hp = rec.MaxHp = 400 + 40 * rec.level;
    const int revives = data->curReviveNum;
    p->SetRevive();
    EXPECT_FALSE(p->isDead);
    EXPECT_EQ(p->maxHp, rec.MaxHp);
    EXPECT_EQ(p->curHp, p->maxHp);
    EXPECT_TRUE(p->MyTFBody->gameObject().activeSelf());
    EXPECT_EQ(data->curReviveNum, revives + 1);
    // 4.8 s is still under the shield; the 0.3 s further on makes 5.1 s, just past its end.
    w.RunFor(4.8f);
    p->SetReceiveAttack(100, Vector3::zero());
    EXPECT_EQ(p->curHp, p->maxHp);
    w.RunFor(0.3f);
    p->SetReceiveAttack(100, Vector3::zero());
    EXPECT_EQ(p->curHp, p->maxHp - 100);
}

TEST_F(PlayerDamageTest, TheWinRoutineWaitsForTheSkillThenTakesControl) {
    Player* p = tank();
    // In Skill (with its animator elsewhere, so nothing moves it on) the routine waits.
    p->curStateType = S::Skill;
    p->SetWinState();
    w.RunFor(0.5f);
    EXPECT_FALSE(p->IsDisControl);
    p->curStateType = S::Move;
    // The routine notices the change of state within 0.15 s and takes control without moving the
    // tank out of Move.
    w.RunFor(0.15f);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_EQ(p->curStateType, S::Move);
}
