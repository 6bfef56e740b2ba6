#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"
#include "game/level/PanelGameRelive.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/SetTurnRed.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/PlaneFixture.h"
#include "tests/support/UiDriver.h"

#include <functional>
#include <string>

using namespace eng;

namespace {

using S = FollowC::StateEnum;

class PlaneDamageTest : public PlaneFixture {
protected:
    Color Tint() const {
        Renderer* r = plane()->followbody[0]->GetComponent<Renderer>();
        return r->materials.back().GetColor("_TintColor");
    }
    float HpBarScale() const { return plane()->MyHPTF->transform().localScale().x; }
};

// Every guard turns a hit away completely: no HP lost, no flash, no state change.
TEST_F(PlaneDamageTest, GuardedHitsChangeNothingAtAll) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"own invincibility", [&](bool on) { p->iswudi = on; }},
        {"invincible actor", [&](bool on) { p->BeInvincible = on; }},
        {"boss entrance", [&](bool on) { data->BeBossComeCamera = on; }},
        {"shield card", [&](bool on) { data->beUseCardShield = on; }},
        {"hidden for the combined form", [&](bool on) { p->beDisappear = on; }},
        {"combination animation", [&](bool on) { PlayerCombinationMgr::Instance()->beCombinaAni = on; }},
        {"dead", [&](bool on) { p->isDead = on; }},
    };
    const Color clean = Tint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->SetAnimParam(S::Stand);
        const int hp = p->curHp;
        c.set(true);
        for (HurtType h : {HurtType::Red, HurtType::HardHurt, HurtType::SpecialHurt})
            p->SetReceiveAttack(50, Vector3::zero(), false, h, 0.f, HurtEffectType::Normal);
        EXPECT_EQ(p->curHp, hp);
        EXPECT_EQ(p->curStateType, S::Stand);
        EXPECT_EQ(Tint(), clean);
        c.set(false);
    }
}

// Outside the fly section: a red hit flashes the body for 0.3 s, a hard hit plays the hurt clip, a special hit
// its own, and a stun only costs HP.
TEST_F(PlaneDamageTest, HitsReactByTheirKind) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    const Color clean = Tint();
    const int hp = p->curHp;
    SetTurnRed* flash = p->setTurnRed.get();
    ASSERT_NE(flash, nullptr) << "the shipped plane carries its own red flash";
    ASSERT_FALSE(flash->redColorObjs.empty());
    EXPECT_FALSE(flash->gameObject().activeSelf());
    p->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(p->curHp, hp - 5);
    EXPECT_EQ(Tint(), Color(1.f, 0.f, 0.f, 0.25f));
    EXPECT_TRUE(flash->redColorObjs[0]->activeInHierarchy());
    w.RunFor(0.35f);
    EXPECT_EQ(Tint(), clean);
    EXPECT_FALSE(flash->gameObject().activeSelf());
    EXPECT_FALSE(flash->redColorObjs[0]->activeSelf());

    p->SetReceiveAttack(5, Vector3::zero(), false, HurtType::Stun, 2.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curHp, hp - 10);
    EXPECT_EQ(p->curStateType, S::Stand);

    p->SetReceiveAttack(5, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curStateType, S::Hurt);
    p->setisstandby(false);
    ASSERT_TRUE(RunClip("Hurt"));
    EXPECT_EQ(p->curStateType == S::Stand || p->curStateType == S::Move || p->curStateType == S::SpecialStand, true);
    EXPECT_FALSE(Bool("ishurting"));

    p->setisstandby(true);
    p->SetAnimParam(S::Stand);
    p->SetReceiveAttack(5, Vector3::zero(), false, HurtType::SpecialHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curStateType, S::SpecialHurt);
    p->SetState(S::Stand);
    EXPECT_EQ(p->curStateType, S::SpecialHurt) << "only its clip's end leaves it";
}

// A hard hit bigger than what is left: the hurt reaction, then the crash: Dead, HP bar gone, and once the clip
// has played the body hides and the repair is offered until the plane is back.
TEST_F(PlaneDamageTest, TheCrashHidesTheBodyAndOffersTheRepairThenTheRevivalComesBackInvincible) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->curHp = 30;
    const int asked = PanelGameRelive::openCalls;
    p->SetReceiveAttack(50, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curHp, -20);
    EXPECT_TRUE(p->isDead);
    EXPECT_EQ(p->curStateType, S::Dead);
    EXPECT_TRUE(Bool("isdead"));
    EXPECT_FALSE(Bool("ishurting"));
    EXPECT_FLOAT_EQ(HpBarScale(), 0.f);
    EXPECT_TRUE(p->PlaneDeadBom->activeSelf());
    // Later hits are ignored.
    p->SetReceiveAttack(50, Vector3::zero());
    EXPECT_EQ(p->curHp, -20);
    ASSERT_TRUE(w.RunUntil([&] { return PanelGameRelive::bePanelActive(); }, 300));
    EXPECT_FALSE(p->jishen->activeSelf());
    EXPECT_GT(PanelGameRelive::openCalls, asked);

    // The relive panel's repair restores the saved record and revives the plane.
    data->saveCoin = 1000000;
    std::string path = "Frame/BtnRepair";
    for (const Transform* t = &PanelGameRelive::self->transform(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    ASSERT_TRUE(UiDriver::ClickPath(w, path));
    ASSERT_TRUE(w.RunUntil([&] { return !p->isDead; }, 60)) << w.log().Dump();
    const float revived = Tool::time;
    Data::SavePlayer& rec = data->_saveFollowC[0];
    EXPECT_EQ(rec.Hp, rec.MaxHp);
    EXPECT_EQ(p->curHp, rec.MaxHp);
    EXPECT_TRUE(p->jishen->activeSelf());
    EXPECT_FALSE(Bool("isdead"));
    EXPECT_TRUE(p->isstandby) << "it glides in again";
    EXPECT_FLOAT_EQ(HpBarScale(), 1.f);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    // Hits at times after the revival: not yet invincible at first, then invincible until 5 s.
    auto hitAt = [&](float since) {
        EXPECT_TRUE(w.RunUntil([&] { return Tool::time - revived >= since; }, 600));
        const int before = p->curHp;
        p->SetReceiveAttack(1, Vector3::zero());
        return before - p->curHp;
    };
    EXPECT_EQ(hitAt(0.05f), 1);
    EXPECT_EQ(hitAt(0.2f), 0);
    EXPECT_EQ(hitAt(4.9f), 0);
    EXPECT_EQ(hitAt(5.1f), 1);
}

// The combined form hides the plane over the tank and shows it again ahead of it.
TEST_F(PlaneDamageTest, HidingForTheCombinedFormStopsThePlaneAndShowingPutsItAheadOfTheTank) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->SetDisappear();
    EXPECT_TRUE(p->beDisappear);
    EXPECT_FALSE(p->jishen->activeSelf());
    EXPECT_FLOAT_EQ(HpBarScale(), 0.f);
    const Vector3 at = p->transform().position();
    AddGround("T", at.z + 6.f);
    w.Step(30);
    EXPECT_EQ(p->transform().position(), at) << "nothing of its frame runs";
    const int hp = p->curHp;
    p->SetReceiveAttack(10, Vector3::zero());
    EXPECT_EQ(p->curHp, hp);
    tank()->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, 5.f));
    p->SetAppear();
    EXPECT_FALSE(p->beDisappear);
    EXPECT_TRUE(p->jishen->activeSelf());
    EXPECT_FLOAT_EQ(p->transform().position().z,
                    tank()->transform().position().z + static_cast<float>(p->distanceWithHero));
    EXPECT_FLOAT_EQ(HpBarScale(), 1.f);
}

// A trial plane replaces the live one: no glide and no speech, the task bar's intro at 2.5 s with the stand
// flourish, control back at 3.5 s, and it cannot be hurt.
TEST_F(PlaneDamageTest, ATrialPlaneEntersWithItsShowAndCannotBeHurt) {
    EnterWithPlane(0);
    FollowC* old = plane();
    data->_saveFollowC[3].level = 1;
    data->creatnewplane(3);
    w.Step();
    FollowC* p = plane();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p, old);
    EXPECT_EQ(p->id, 3);
    EXPECT_TRUE(p->istryfly);
    EXPECT_TRUE(p->iswudi);
    EXPECT_TRUE(p->isenteralready);
    EXPECT_TRUE(p->isstandby);
    EXPECT_FLOAT_EQ(p->jishenTF->localPosition().z, 0.f);
    EXPECT_TRUE(UiMgr::self->IsPlayerInSkill);
    EXPECT_TRUE(p->tryflyeffect->gameObject().activeSelf());
    EXPECT_EQ(data->curFollowCI, 3);
    const int hp = p->curHp;
    w.RunFor(2.4f);
    EXPECT_NE(p->curStateType, S::SpecialStand);
    w.RunFor(0.2f);
    EXPECT_EQ(p->curStateType, S::SpecialStand);
    w.RunFor(0.8f);
    EXPECT_TRUE(p->isstandby);
    w.RunFor(0.2f);
    EXPECT_FALSE(p->isstandby);
    EXPECT_FALSE(UiMgr::self->IsPlayerInSkill);
    EXPECT_FALSE(p->tryflyeffect->gameObject().activeSelf());
    p->SetReceiveAttack(100, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(p->curHp, hp);
}

// Once the level has ended, a plane that fell with it does not keep asking for the relive panel.
TEST_F(PlaneDamageTest, ACrashedPlaneStopsAskingForTheRepairOnceTheLevelIsOver) {
    EnterWithPlane(0);
    FollowC* p = plane();
    data->isGameOver = true;
    p->SetReceiveAttack(p->curHp + 1, Vector3::zero());
    ASSERT_EQ(p->curStateType, S::Dead);
    const int asked = PanelGameRelive::openCalls;
    // The body hides when the clip ends.
    ASSERT_TRUE(w.RunUntil([&] { return !p->jishen->activeSelf(); }, 300));
    w.Step(30);
    EXPECT_EQ(PanelGameRelive::openCalls, asked);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
}

} // namespace
