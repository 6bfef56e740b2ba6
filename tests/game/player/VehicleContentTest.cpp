// The shipped tanks, combined forms and their effects, played through the level and the HUD's buttons.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/CombinationLab.h"
#include "game/player/FireBullet.h"
#include "game/player/FollowC.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/Skill.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace eng;

namespace {

using S = Player::StateEnum;

// Shared steps for tests that play a shipped tank in the level: starting without the stock
// targets, pressing a skill button through the HUD, and counting how often pooled effects appear.
// Spawned is built on Copies, which it reads anew after every step.
class VehicleContentTest : public LevelFixture {
protected:
    // Enters the test level with tank `role`, lets play start and takes the level's own targets away.
    void Play(int role) {
        // The combination button's one-time tutorial has been seen; it holds the HUD's buttons while it runs.
        PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
        StartPlayWithoutTargets(role);
    }

    // The copies of a template that the world pool holds.
    std::vector<GameObject*> Copies(const std::string& tpl) const {
        std::vector<GameObject*> out;
        const Pool* pool = data->objectPool.get();
        // The pool files templates under a key, and one it has not been asked for yet has no
        // entry. That gives an empty list rather than a failure, so a test may look for copies
        // before the first is made.
        auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
        if (it == pool->targetDic.end()) return out;
        for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
            if (o) out.push_back(o.get());
        return out;
    }

    // Runs `seconds` and counts, per template, how often one of its copies was shown (a copy newly active).
    std::map<std::string, int> Spawned(const std::vector<std::string>& tpls, float seconds,
                                       const std::function<void()>& each = {}) {
        // Every requested template starts at 0, so a caller can read a count with at() even when
        // nothing was shown.
        std::map<std::string, int> n;
        for (const std::string& t : tpls)
            n[t] = 0;
        // Nothing is remembered at the start, so a copy already active when the call begins counts
        // as shown on the first frame. That way effects that appeared while the button was being
        // pressed are included.
        std::map<std::string, std::set<GameObject*>> was;
        // Time is turned into steps at 60 a second, so 3.5 seconds runs 210 steps.
        const int frames = static_cast<int>(seconds * 60.f);
        for (int f = 0; f < frames; ++f) {
            w.Step();
            for (const std::string& t : tpls) {
                std::set<GameObject*> now;
                for (GameObject* o : Copies(t))
                    if (o->activeSelf()) now.insert(o);
                // A copy counts when it is active now but was not one step earlier. A reused copy
                // therefore counts again at each showing, while one that goes off and on again
                // within a single step is missed.
                for (GameObject* o : now)
                    if (!was[t].count(o)) ++n[t];
                was[t] = now;
            }
            // The callback sees the world after the step and after the counting, so its own
            // changes to what is active affect the next frame's count.
            if (each) each();
        }
        return n;
    }

    // A failed assertion in here leaves only this helper; the calling test carries on, so its
    // later checks may fail as well.
    void PressSkill(int i) { ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/SkillBtn" + std::to_string(i)))); }
};

// What each tank's skill puts into the world when the HUD's skill button is pressed.
struct SkillCase {
    int role;
    std::map<std::string, int> atLeast; // template → copies shown at least
    bool withPose;                      // a skill animation with its own start and end effects
};

// Runs the test body once for each SkillCase in the list below, with a fresh fixture every time.
class TankSkillTest : public VehicleContentTest, public ::testing::WithParamInterface<SkillCase> {};

// Presses the skill button once and watches 3.5 seconds of play. Some parts show only briefly, so
// the callback gathers everything seen along the way, and the checks afterwards cover both what
// appeared and that the tank is back in its normal state.
TEST_P(TankSkillTest, TheSkillButtonFiresTheTanksOwnSkill) {
    const SkillCase& c = GetParam();
    Play(c.role);
    Player* p = tank();
    ASSERT_EQ(p->id, c.role);
    ASSERT_FALSE(p->MySkill.empty());
    GameObject* skill = &p->MySkill[0].SkillTF->gameObject();
    EXPECT_EQ(p->IsHaveSkillAnima, c.withPose);
    // Half health leaves room for a repair to show. For the other tanks the same value proves that
    // the skill leaves health alone.
    p->curHp = p->maxHp / 2;
    const int hurt = p->curHp;
    std::vector<std::string> tpls;
    for (const auto& [t, n] : c.atLeast)
        tpls.push_back(t);
    std::set<S> states;
    bool preShown = false, endShown = false, skillShown = false;
    PressSkill(0);
    // The cooldown is running as soon as the press is accepted, so a refused press is reported
    // here and not as missing effects later.
    EXPECT_GT(hud()->playerSkillIsInCD[0], 0.f) << "the tank took the skill";
    const auto n = Spawned(tpls, 3.5f, [&] {
        states.insert(p->curStateType);
        skillShown |= skill->activeSelf();
        // Tanks without a skill pose may have no start or end effect, hence the null checks; the
        // cases with a pose assert below that both exist.
        if (p->GoldSkillPre) preShown |= p->GoldSkillPre->gameObject().activeSelf();
        if (p->GoldSkillEnd) endShown |= p->GoldSkillEnd->gameObject().activeSelf();
    });
    EXPECT_TRUE(skillShown);
    for (const auto& [t, want] : c.atLeast)
        EXPECT_GE(n.at(t), want) << t;
    if (c.withPose) {
        // All three states must have been entered at some point. Their order is not checked, since
        // the set keeps only which ones were seen.
        for (S st : {S::SkillPre, S::Skill, S::SkillEnd})
            EXPECT_TRUE(states.count(st)) << static_cast<int>(st);
        ASSERT_NE(p->GoldSkillPre.get(), nullptr);
        ASSERT_NE(p->GoldSkillEnd.get(), nullptr);
        EXPECT_TRUE(preShown);
        EXPECT_TRUE(endShown);
        EXPECT_FALSE(p->GoldSkillPre->gameObject().activeSelf()) << "its steps hid, so it ended";
        EXPECT_FALSE(p->GoldSkillEnd->gameObject().activeSelf());
    }
    EXPECT_FALSE(skill->activeSelf());
    EXPECT_EQ(p->curStateType, S::Move);
    EXPECT_FALSE(p->IsDisControl);
    // Tank 1 is the one whose skill heals, so it alone must end above the health it started with;
    // every other tank must still have exactly that amount.
    if (c.role == 1) {
        EXPECT_GT(p->curHp, hurt) << "tank 1 repairs itself";
        int lights = 0;
        for (Transform* t : skill->transform().children())
            if (t->gameObject().name().rfind("GuardLight", 0) == 0 && t->gameObject().activeSelf()) ++lights;
        EXPECT_EQ(lights, 0) << "the guard lights go with the skill";
    } else {
        EXPECT_EQ(p->curHp, hurt);
    }
}

// The counts are lower bounds, so extra copies do not fail a case. Tank 1 lists no templates
// because its skill is judged by the repair and the guard lights instead, and the flag is true for
// tanks 2 and 5, which play the three skill states.
INSTANTIATE_TEST_SUITE_P(
    Tanks, TankSkillTest,
    ::testing::Values(SkillCase{0, {{"Bullets/PlayerBoom0", 4}, {"Players/Effects/Tank0SkillSweep", 1}}, false},
                      SkillCase{1, {}, false},
                      SkillCase{2, {{"Bullets/PlayerBoom0", 4}, {"Bullets/PlayerBullet0", 1}}, true},
                      SkillCase{3, {{"Bullets/T3Missile0", 4}}, false},
                      SkillCase{4, {{"Bullets/PlayerBoom0", 3}}, false},
                      SkillCase{5, {{"Bullets/PlayerBullet0", 6}, {"Bullets/NonAttackBullet", 3}}, true},
                      SkillCase{6, {{"Bullets/PlayerBullet0", 20}}, false}),
    [](const auto& info) { return "Tank" + std::to_string(info.param.role); });

// Tank 1's skill: the guard lights stand around the tank while it lasts, each time from the same copies.
TEST_F(VehicleContentTest, TankOnesGuardLightsAreLaidOutAgainAtEverySkill) {
    Play(1);
    Player* p = tank();
    GameObject* skill = &p->MySkill[0].SkillTF->gameObject();
    auto lights = [&] {
        std::vector<GameObject*> out;
        // The opening bracket in the prefix picks out instantiated copies, named like
        // GuardLight(Clone), and skips a child called plain GuardLight.
        for (Transform* t : skill->transform().children())
            if (t->gameObject().name().rfind("GuardLight(", 0) == 0) out.push_back(&t->gameObject());
        return out;
    };
    std::vector<GameObject*> first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // On the second round the skill is still cooling down, and a press made too early would be
        // refused.
        ASSERT_TRUE(w.RunUntil([&] { return hud()->playerSkillIsInCD[0] <= 0.f; }, 1800)) << "the cooldown ends";
        PressSkill(0);
        w.Step();
        const auto now = lights();
        ASSERT_EQ(now.size(), 3u);
        for (GameObject* l : now)
            EXPECT_TRUE(l->activeInHierarchy());
        // The first round's pointers are kept, and the second round must give the same objects in
        // the same order. A skill that built new lights each time would fail on the size check or
        // here.
        if (round == 0)
            first = now;
        else
            EXPECT_EQ(now, first);
        EXPECT_NEAR(now[0]->transform().localPosition().y, 1.5f, 1e-4f);
        // After 1.5 seconds the skill has switched itself off, and the lights, being its children,
        // are no longer shown either.
        w.RunFor(1.5f);
        EXPECT_FALSE(skill->activeSelf());
    }
}

// Tank 2 attacks with its flame: enemies in front inside its reach burn, those behind do not.
TEST_F(VehicleContentTest, TankTwosAttackIsAFlameThatHurtsOnlyInFront) {
    Play(2);
    Player* p = tank();
    const float z = p->transform().position().z;
    // The three stand 3 units ahead, 4 behind and 12 ahead of the tank. Their large health keeps
    // them alive under the flame, so any loss can be read as a plain difference.
    Enemy* front = AddTarget("Front", z + 3.f, 100000);
    Enemy* behind = AddTarget("Behind", z - 4.f, 100000);
    Enemy* far = AddTarget("Far", z + 12.f, 100000);
    for (Enemy* e : {front, behind, far})
        ListOnce(e);
    ASSERT_NE(p->NormalAttackTF.get(), nullptr);
    FireBullet* flame = p->NormalAttackTF->gameObject().GetComponent<FireBullet>();
    ASSERT_NE(flame, nullptr);
    const Vector2 attack = HudPoint("NomalPanel/AttackBtn");
    UiDriver::Press(w, attack);
    ASSERT_TRUE(w.RunUntil([&] { return flame->gameObject().activeInHierarchy(); }, 60));
    w.RunFor(1.5f);
    EXPECT_LT(front->curHp, 100000);
    EXPECT_EQ(behind->curHp, 100000);
    EXPECT_EQ(far->curHp, 100000);
    UiDriver::Release(w, attack);
    ASSERT_TRUE(w.RunUntil([&] { return !flame->gameObject().activeSelf(); }, 60)) << "the flame goes out";
    // Health is read once the flame is out, and half a second later it must be the same: nothing
    // goes on burning after the button is released.
    const int hp = front->curHp;
    w.RunFor(0.5f);
    EXPECT_EQ(front->curHp, hp);
}

// The tank's hit effects show something, and the red flash, the hard-hit burst and the revive glow hide again.
TEST_F(VehicleContentTest, HitEffectsShowAndTheShortOnesHideThemselves) {
    Play(0);
    Player* p = tank();
    // Health is set well above the three hits of 10 that follow, so the tank cannot die midway and
    // hide its effects.
    p->maxHp = p->curHp = 1000;
    for (Transform* t : {p->redBody[0].get(), p->stunEffectTF.get(), p->HardHurtEffectTF.get(),
                         p->shieldBuffEffectTF.get(), p->ReviveEffectTF.get()}) {
        ASSERT_NE(t, nullptr);
        GameObject& o = t->gameObject();
        EXPECT_TRUE(o.GetComponent<ParticleSystem>() || o.GetComponent<SpriteRenderer>()) << o.name();
    }
    GameObject& red = p->redBody[0]->gameObject();
    p->SetReceiveAttack(10, Vector3::zero());
    // Checked without a step in between: the flash has to be on as soon as the hit is taken, not a
    // frame later.
    EXPECT_TRUE(red.activeInHierarchy());
    w.RunFor(0.3f);
    EXPECT_FALSE(red.activeSelf());
    // The flash hid itself after the first hit; a second one proves that it can be started again.
    p->SetReceiveAttack(10, Vector3::zero());
    EXPECT_TRUE(red.activeSelf()) << "every red hit flashes again";
    GameObject& hard = p->HardHurtEffectTF->gameObject();
    p->SetReceiveAttack(10, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_TRUE(hard.activeSelf());
    w.RunFor(1.f);
    EXPECT_FALSE(hard.activeSelf());
    GameObject& revive = p->ReviveEffectTF->gameObject();
    // Reviving turns on both the glow and the shield, but they last for different times. The glow
    // must be gone after 1.2 seconds, the shield after 5.2 in all.
    p->SetRevive();
    EXPECT_TRUE(revive.activeSelf());
    EXPECT_TRUE(p->shieldBuffEffectTF->gameObject().activeSelf());
    w.RunFor(1.2f);
    EXPECT_FALSE(revive.activeSelf());
    w.RunFor(4.f);
    EXPECT_FALSE(p->shieldBuffEffectTF->gameObject().activeSelf());
}

// The combined form of tank 4, from the HUD's combination button: its entry show plays its effects, the
// landing effect rides with the form, the form takes its combined look, and its skill rains gold shells.
TEST_F(VehicleContentTest, TheCombinedFormShowsItsTransformationAndItsSkillRainsGold) {
    Play(4);
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    ASSERT_NE(m, nullptr);
    CombinationLab* lab = hud()->combinationLab.get();
    lab->gameObject().SetActive(true);
    // Filling the gauge to its maximum in one go stands in for collecting it in play. The lab is
    // switched on beforehand and needs the following step to notice the full gauge and change its
    // type.
    m->SetCombinationCollectN(0, m->GetCombinationCollectMax(), false);
    w.Step();
    ASSERT_EQ(lab->combinationType, CombinationLab::CombinationType::聚气满);
    ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/BtnCombination")));
    // The press starts the entry show at once, while the form itself takes over later, so the two
    // are waited for separately.
    ASSERT_TRUE(m->beCombinaAni);
    ASSERT_TRUE(w.RunUntil([&] { return m->BeCombinationIng(); }, 600));
    // From here tank() gives the combined form and no longer tank 4, so it has to be fetched again
    // after the change.
    Player* form = tank();
    ASSERT_TRUE(form->bePlayerCombination);
    const auto& show = form->startTransformAni;
    ASSERT_NE(show.transformAni.get(), nullptr);
    ASSERT_NE(show.transformShowAni.get(), nullptr);
    ASSERT_EQ(show.idleShowAni.size(), 1u);
    GameObject* ring = show.transformShowAni->pointEffects[0].placedObj.get();
    ASSERT_NE(ring, nullptr);
    bool transformShown = false, ringShown = false, followed = false;
    const auto spawned = Spawned({"Players/Effects/CombStartTransform", "Players/Effects/CombSkyDown",
                                  "Players/Effects/CombDownGround", "Effects/Comb/CombinaGoldBoom"},
                                 8.f, [&] {
                                     transformShown |= show.transformAni->activeSelf();
                                     ringShown |= ring->activeSelf();
                                     for (GameObject* o : Copies("Players/Effects/CombSkyDown"))
                                         if (o->activeSelf()) {
                                             // The effect is expected one unit above the form's
                                             // own position. Being within a thousandth of that on
                                             // any frame is enough, and since the form moves
                                             // during its entry the effect is looked up afresh
                                             // each time.
                                             const Vector3 d = o->transform().position() -
                                                               (form->transform().position() + Vector3(0.f, 1.f, 0.f));
                                             followed |= d.magnitude() < 1e-3f;
                                         }
                                 });
    // Eight seconds must cover the whole show; the checks below on the final look and on control
    // only hold once it has ended.
    ASSERT_FALSE(m->beCombinaAni) << "the entry show ended";
    // Exactly one, not at least one: a show that fired the same effect twice would fail here.
    EXPECT_EQ(spawned.at("Players/Effects/CombStartTransform"), 1);
    EXPECT_EQ(spawned.at("Players/Effects/CombSkyDown"), 1);
    EXPECT_EQ(spawned.at("Players/Effects/CombDownGround"), 1);
    EXPECT_GE(spawned.at("Effects/Comb/CombinaGoldBoom"), 1) << "the show's last point bursts";
    EXPECT_TRUE(followed) << "the landing effect rides with the form";
    EXPECT_TRUE(transformShown);
    EXPECT_TRUE(ringShown);
    EXPECT_TRUE(show.idleShowAni[0]->activeSelf());
    // The form carries both looks as children, and exactly one of the two may be visible: the tank
    // look goes off as the combined one comes on.
    EXPECT_FALSE(form->transform().Find("Forms/Tank")->gameObject().activeSelf());
    EXPECT_TRUE(form->transform().Find("Forms/Comb")->gameObject().activeSelf()) << "the combined look";
    EXPECT_FALSE(form->IsDisControl);
    // The idle show flaps its wing in bursts and bobs it; the form's anchors bob too.
    Transform* wing = show.idleShowAni[0]->transform().Find("Wing");
    Animator* flap = wing->gameObject().GetComponent<Animator>();
    Transform* anchor = form->transform().Find("CombShow/Comb0");
    bool frozen = false, flapping = false;
    // The lows start far above and the highs far below any real height, so the first sample
    // replaces all four.
    float wingLow = 1e9f, wingHigh = -1e9f, anchorLow = 1e9f, anchorHigh = -1e9f;
    // Over these four seconds the flap's animator has to be seen both enabled and disabled, which
    // is what flapping in bursts means here, and both bobbing parts must travel more than 0.1
    // units.
    for (int f = 0; f < 240; ++f) {
        w.Step();
        (flap->enabled() ? flapping : frozen) = true;
        wingLow = std::min(wingLow, wing->localPosition().y);
        wingHigh = std::max(wingHigh, wing->localPosition().y);
        anchorLow = std::min(anchorLow, anchor->localPosition().y);
        anchorHigh = std::max(anchorHigh, anchor->localPosition().y);
    }
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(flapping);
    EXPECT_GT(wingHigh - wingLow, 0.1f);
    EXPECT_GT(anchorHigh - anchorLow, 0.1f);

    // The form's skill, from the button that replaces the tank's.
    Enemy* target = AddTarget("Target", form->transform().position().z + 4.f, 100000);
    // The target is listed so that the form can find it, and its large health keeps it standing
    // through the whole rain.
    ListOnce(target);
    ASSERT_TRUE(hud()->playerSkillBtn[3]->gameObject().activeInHierarchy());
    PressSkill(3);
    EXPECT_EQ(form->curStateType, S::SkillPre);
    const auto rain = Spawned({"Bullets/CombinaGoldSkill", "Effects/Comb/CombinaGoldBoom"}, 4.f);
    // The shells are counted exactly, since one skill drops twelve, while the bursts only need to
    // happen at least once.
    EXPECT_EQ(rain.at("Bullets/CombinaGoldSkill"), 12);
    EXPECT_GE(rain.at("Effects/Comb/CombinaGoldBoom"), 1) << "the shells burst on the ground";
    EXPECT_EQ(form->curStateType, S::Move);
}

// Tank 0's sweep starts at the screen edge behind the tank, mirrors with the way the tank faces and destroys
// itself when it is done.
TEST_F(VehicleContentTest, TankZerosSweepMirrorsWithTheTankAndEndsItself) {
    Play(0);
    Player* p = tank();
    // An enemy behind in a locked arena turns the tank round.
    p->SetRotation(false);
    ASSERT_FALSE(p->isLookRight);
    PressSkill(0);
    // The sweep destroys itself, so it is held by a Ref, which reads as null once the object is
    // gone; a raw pointer would be left dangling at the last check.
    Ref<GameObject> sweep;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            for (GameObject* o : Copies("Players/Effects/Tank0SkillSweep"))
                if (o->activeSelf()) sweep = o;
            return sweep.get() != nullptr;
        },
        10));
    // The mirrored pose is read one step after the sweep was found, so that it has had a frame to
    // place itself.
    w.Step();
    const Transform* look = sweep->transform().Find("Sweep");
    ASSERT_NE(look, nullptr);
    EXPECT_NEAR(look->localPosition().z, -1.f, 1e-4f) << "the left-facing pose";
    // The tank faces towards lower z here, so the edge behind it lies at a higher z.
    EXPECT_GT(sweep->transform().position().z, p->transform().position().z) << "from the edge behind the tank";
    w.RunFor(1.6f);
    EXPECT_EQ(sweep.get(), nullptr);
}

// Tank 4's skill lights the field half a second in.
TEST_F(VehicleContentTest, TankFoursSkillLightsTheFieldHalfASecondIn) {
    Play(4);
    GameObject* flash = &tank()->MySkill[0].SkillTF->Find("Flash")->gameObject();
    PressSkill(0);
    // The checks at 0.4 and 0.6 seconds bracket the half-second mark, leaving a tenth of a second
    // on either side for frame timing.
    w.RunFor(0.4f);
    EXPECT_FALSE(flash->activeSelf());
    w.RunFor(0.2f);
    EXPECT_TRUE(flash->activeSelf());
}

// Tank 5's skill glows while it fires, aimed at its target.
TEST_F(VehicleContentTest, TankFivesSkillGlowsWhileItFiresAndAimsUpAtItsTarget) {
    Play(5);
    Player* p = tank();
    Enemy* high = AddTarget("High", p->transform().position().z + 6.f, 100000);
    // Raised 6 units and set 6 ahead, the target makes the fire point tilt clearly. An upward part
    // of 0.2 in a unit direction is about 11.5 degrees, so a level shot cannot pass.
    high->transform().SetPosition(high->transform().position() + Vector3(0.f, 6.f, 0.f));
    ListOnce(high);
    // An arena's fight: the tank picks its targets.
    data->isAttackMode = true;
    Transform* skill = p->MySkill[0].SkillTF.get();
    GameObject* glow = &skill->Find("Glow")->gameObject();
    Transform* point = skill->Find("FirePoint");
    PressSkill(0);
    ASSERT_TRUE(w.RunUntil([&] { return skill->gameObject().activeSelf(); }, 120));
    w.RunFor(0.6f);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_GT(point->forward().y, 0.2f) << "the fire point tilts up to the target";
    // The glow is checked again only after the skill has ended, since it must go out by itself and
    // not merely be hidden along with its parent.
    ASSERT_TRUE(w.RunUntil([&] { return !skill->gameObject().activeSelf(); }, 240));
    EXPECT_FALSE(glow->activeSelf());
}

} // namespace
