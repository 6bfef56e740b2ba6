/*
 * Checks small UI behaviours one at a time on objects built in code: turning, scaling, blinking,
 * particles under pause, tabs, dot rows and channel switches. Those that start on being shown are
 * made on an inactive object, get their fields, and are then activated; the test steps the world
 * and compares angles, scales or active states with a timeline. Several tests also hide the
 * object, since hiding must stop the motion, and some show it again to see where it restarts. The
 * tests of paused behaviour change the global time scale, which is put back to 1 afterwards.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/TarvicManager.h"
#include "game/ui/DoParticle.h"
#include "game/ui/DoRotate.h"
#include "game/ui/DoScaleControl.h"
#include "game/ui/DoShowInterval.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectPoint.h"
#include "game/ui/UIShowOnChannel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

class UiAnimBehavioursTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, and before the world is destroyed, so a paused
    // time scale never reaches the next test.
    ~UiAnimBehavioursTest() override { Time::SetTimeScale(1.f); }

    // An inactive object with the component, so its fields are set before it wakes.
    template <class T> T* MakeHidden(const char* name, GameObject** out = nullptr) {
        // The object is switched off before the component is added; the other order would let the
        // component wake with its default fields. The caller activates it once they are set.
        GameObject* go = w.Create(name);
        go->SetActive(false);
        if (out) *out = go;
        return go->AddComponent<T>();
    }

    TestWorld w{TestWorldOptions::Fixtures()};
};

float AngleZ(const GameObject* go) {
    return go->transform().localEulerAngles().z;
}

TEST_F(UiAnimBehavioursTest, RotationRestartsFromTheRecordedAnglesAfterHiding) {
    GameObject* go = nullptr;
    DoRotate* rot = MakeHidden<DoRotate>("Spinner", &go);
    rot->RotateV3 = Vector3(0, 0, 90);
    rot->time = 1.f;
    go->SetActive(true);
    w.RunFor(0.5f);
    const float mid = AngleZ(go);
    // The bounds are wide because only a turn in progress matters here, not the easing; the exact
    // value is kept for comparison with the second showing.
    EXPECT_GT(mid, 10.f);
    EXPECT_LT(mid, 89.f);

    // Hiding puts the angle back to the recorded start at once, not at the next showing.
    go->SetActive(false);
    EXPECT_NEAR(AngleZ(go), 0.f, 1e-3f);
    w.RunFor(0.5f);
    EXPECT_NEAR(AngleZ(go), 0.f, 1e-3f) << "hiding stops the turn";

    go->SetActive(true);
    w.RunFor(0.5f);
    // Half a second after showing again the angle matches the first run. A turn that carried on
    // from where it was hidden would be further along.
    EXPECT_NEAR(AngleZ(go), mid, 1.f);
    // In all 1.5 s have passed for a turn of 1 s, so this also shows that it stays at 90 degrees
    // instead of repeating.
    w.RunFor(1.f);
    EXPECT_NEAR(AngleZ(go), 90.f, 1e-2f);
}

TEST_F(UiAnimBehavioursTest, OnlyAnUnscaledRotationTurnsWhileThePauseHoldsTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        GameObject* go = nullptr;
        DoRotate* rot = MakeHidden<DoRotate>("Spinner", &go);
        rot->RotateV3 = Vector3(0, 0, 60);
        rot->isUnscaled = unscaled;
        // Set before the object is shown, so the rotation starts under the pause. The two seconds
        // below pass only in unscaled time: enough for the unscaled turn to reach 60 degrees,
        // while the scaled one stays at 0.
        Time::SetTimeScale(0.f);
        go->SetActive(true);
        w.RunFor(2.f);
        if (unscaled)
            EXPECT_NEAR(AngleZ(go), 60.f, 1e-2f);
        else
            EXPECT_NEAR(AngleZ(go), 0.f, 1e-3f);
        Time::SetTimeScale(1.f);
        Object::Destroy(go);
        w.Step();
    }
}

TEST_F(UiAnimBehavioursTest, ScaleChainWaitsItsDelayAfterEachShowingAndStopsAfterTheLastStep) {
    GameObject* go = nullptr;
    DoScaleControl* sc = MakeHidden<DoScaleControl>("Pulse", &go);
    // Keeps the default delay, which the timeline below depends on; only the second step has its
    // delay set to zero.
    DoScaleControl::ScaleConfig first;
    first.endScaleV3 = Vector3(2, 2, 2);
    DoScaleControl::ScaleConfig second;
    second.endScaleV3 = Vector3(3, 3, 3);
    second.delayTime = 0.f;
    sc->scaleAniConfig = {first, second};

    // Timeline of one showing: scale 1 at 4.9 s, between 1 and 2 at 5.4 s, between 2 and 3 at 6.1
    // s, and 3 from 7.2 s on. The second pass proves that showing again resets both the scale and
    // the wait.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        go->SetActive(true);
        EXPECT_EQ(go->transform().localScale().x, 1.f);
        w.RunFor(4.9f);
        EXPECT_EQ(go->transform().localScale().x, 1.f) << "the default delay is 5 s";
        w.RunFor(0.5f);
        EXPECT_GT(go->transform().localScale().x, 1.f);
        EXPECT_LT(go->transform().localScale().x, 2.f);
        w.RunFor(0.7f);
        EXPECT_EQ(sc->scaleAniStep, 1) << "the second step follows at once";
        EXPECT_GE(go->transform().localScale().x, 2.f);
        EXPECT_LT(go->transform().localScale().x, 3.f);
        w.RunFor(1.1f);
        EXPECT_NEAR(go->transform().localScale().x, 3.f, 1e-3f);
        // The step index runs one past the last entry when the chain is done: with two entries, 0
        // and 1 are running steps and 2 means finished.
        EXPECT_EQ(sc->scaleAniStep, 2);
        w.RunFor(6.f);
        EXPECT_NEAR(go->transform().localScale().x, 3.f, 1e-3f) << "no restart after the last step";
        go->SetActive(false);
    }
}

TEST_F(UiAnimBehavioursTest, ALoopingScaleStepHoldsTheChain) {
    GameObject* go = nullptr;
    DoScaleControl* sc = MakeHidden<DoScaleControl>("Pulse", &go);
    DoScaleControl::ScaleConfig loop;
    loop.endScaleV3 = Vector3(2, 2, 2);
    loop.delayTime = 0.f;
    loop.isLoop = true;
    // A follower with a far larger scale, so a chain that wrongly moved on would show up as a
    // scale above 2 as well as in the step index.
    DoScaleControl::ScaleConfig never;
    never.endScaleV3 = Vector3(9, 9, 9);
    sc->scaleAniConfig = {loop, never};
    go->SetActive(true);
    w.RunFor(10.f);
    EXPECT_EQ(sc->scaleAniStep, 0);
    EXPECT_LE(go->transform().localScale().x, 2.f);
    go->SetActive(false);
    // Read after hiding, so the test only asks that the scale stays put from then on, whatever
    // value hiding leaves.
    const float held = go->transform().localScale().x;
    w.RunFor(0.5f);
    EXPECT_EQ(go->transform().localScale().x, held) << "hiding stops the pulse";
}

TEST_F(UiAnimBehavioursTest, BlinkAlternatesShowAndIntervalTimes) {
    GameObject* go = nullptr;
    DoShowInterval* blink = MakeHidden<DoShowInterval>("Blink", &go);
    GameObject* target = w.Create("Star", &go->transform());
    // The target starts switched off, and showing the parent must switch it on before the first
    // step; otherwise the loop would record an extra flip to true at the start.
    target->SetActive(false);
    blink->aniObj = target;
    blink->showTime = 1.f;
    blink->intervalTime = 2.f;
    go->SetActive(true);
    const float start = Time::time();
    std::vector<std::pair<bool, float>> flips;
    // 390 frames, or 6.5 s at 60 a second. The fourth flip comes at 6 s and a fifth would come at
    // 7 s, so exactly four fall inside the loop.
    for (int i = 0; i < 60 * 6 + 30; ++i) {
        const bool before = target->activeSelf();
        w.Step();
        if (target->activeSelf() != before) flips.emplace_back(target->activeSelf(), Time::time() - start);
    }
    // Shown for 1 s, then hidden for 2 s, in turn: off at 1, on at 1 + 2 = 3, off at 3 + 1 = 4, on
    // at 4 + 2 = 6.
    const std::vector<std::pair<bool, float>> expected = {{false, 1.f}, {true, 3.f}, {false, 4.f}, {true, 6.f}};
    ASSERT_EQ(flips.size(), expected.size());
    for (size_t i = 0; i < flips.size(); ++i) {
        EXPECT_EQ(flips[i].first, expected[i].first) << i;
        EXPECT_NEAR(flips[i].second, expected[i].second, 0.05f) << i;
    }

    go->SetActive(false);
    const bool held = target->activeSelf();
    w.RunFor(3.f);
    EXPECT_EQ(target->activeSelf(), held) << "hiding stops the blink";
}

TEST_F(UiAnimBehavioursTest, ParticleKeepsMovingOnlyWhileTheGameIsPaused) {
    GameObject* go = nullptr;
    ParticleSystem* ps = MakeHidden<ParticleSystem>("Sparks", &go);
    ps->startLifetime = 100.f;
    go->AddComponent<DoParticle>();
    go->SetActive(true);
    ps->Play();
    w.RunFor(1.f);
    const float running = ps->time();
    EXPECT_NEAR(running, 1.f, 0.05f) << "nothing added while the game runs";

    // The first paused frame catches up the whole real time since the showing, the running second included.
    Time::SetTimeScale(0.f);
    w.RunFor(1.f);
    // With about 1 s on the clock, the pause adds its own second and the earlier one again, giving
    // 1 + 2 = 3; half a second of normal play then makes it 3.5.
    EXPECT_NEAR(ps->time(), running + 2.f, 0.05f);

    Time::SetTimeScale(1.f);
    w.RunFor(0.5f);
    EXPECT_NEAR(ps->time(), running + 2.5f, 0.05f) << "it plays on by itself after the pause";
}

TEST_F(UiAnimBehavioursTest, TabsShowTheLookOfTheSelectedOneOnly) {
    SelectButton* tabs = w.Create("Tabs")->AddComponent<SelectButton>();
    std::vector<GameObject*> on, off, btns;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = w.Create(("Tab" + std::to_string(i)).c_str());
        btns.push_back(b);
        on.push_back(w.Create("On", &b->transform()));
        off.push_back(w.Create("Off", &b->transform()));
        // Each entry ties a button to the objects shown when it is selected and those shown when
        // it is not. The pick below is the object that carries the button.
        tabs->buttonList.push_back({b->AddComponent<Button>(), {on.back()}, {off.back()}});
    }
    struct Case {
        GameObject* pick;
        int selected; // -1: none
    };
    GameObject* stranger = w.Create("Stranger");
    // The stranger belongs to no entry, so -1 matches no index and each tab must show its
    // unselected look. The last pick shows that a tab can be selected again from that state.
    for (const Case& c : std::vector<Case>{{btns[1], 1}, {btns[2], 2}, {stranger, -1}, {btns[0], 0}}) {
        tabs->SetSelectButton(c.pick);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(on[i]->activeSelf(), i == c.selected) << c.selected << " tab " << i;
            EXPECT_EQ(off[i]->activeSelf(), i != c.selected) << c.selected << " tab " << i;
        }
    }
    // The same choice made by index instead of by object.
    tabs->SetSelectButton(2);
    EXPECT_TRUE(on[2]->activeSelf());
    EXPECT_FALSE(on[0]->activeSelf());
}

TEST_F(UiAnimBehavioursTest, DotRowGrowsFromTheFirstDotAndStaysCentred) {
    GameObject* row = w.Create("Row");
    GameObject* dot0 = w.Create("Dot", &row->transform());
    // A scale other than 1, so the loop below can tell that the copies take over the first dot's
    // scale.
    dot0->transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
    SelectPoint* points = row->AddComponent<SelectPoint>();
    points->m_listNode = {dot0->AddComponent<Image>()};
    points->m_spriteNodesEmpty = AssetRef<Sprite>("Test/Ui/ButtonFrame");
    points->m_spriteNodesFill = AssetRef<Sprite>("Test/Ui/ButtonFrame");
    points->m_spriteNodesFill.SetPath("");

    points->init(2, 5);
    ASSERT_EQ(points->m_listNode.size(), 5u);
    // Dots stand 50 apart around the row's centre: x = (i - (count - 1) / 2) * 50, so the first of
    // five is at (0 - 2) * 50 = -100 and the first of three at (0 - 1) * 50 = -50.
    const float xs[] = {-100, -50, 0, 50, 100};
    for (int i = 0; i < 5; ++i) {
        Image* im = points->m_listNode[i].get();
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->transform().parent(), &row->transform());
        EXPECT_FLOAT_EQ(im->transform().localPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(im->transform().localScale().x, 0.5f);
        EXPECT_TRUE(im->gameObject().activeSelf());
        // The filled picture is missing here, so the filled dot's image is the disabled one.
        EXPECT_EQ(im->enabled(), i != 2) << i;
    }

    // Fewer dots than before: the three in use are centred anew and the two spare copies are
    // switched off, not removed, so the list keeps its five entries.
    points->init(0, 3);
    EXPECT_EQ(points->m_listNode.size(), 5u) << "copies are kept";
    EXPECT_FLOAT_EQ(points->m_listNode[0]->transform().localPosition().x, -50.f);
    EXPECT_FALSE(points->m_listNode[3]->gameObject().activeSelf());
    EXPECT_FALSE(points->m_listNode[4]->gameObject().activeSelf());

    // A count of zero is allowed and hides the whole row, the original dot included.
    points->init(0, 0);
    for (const auto& d : points->m_listNode)
        EXPECT_FALSE(d->gameObject().activeSelf());
}

TEST_F(UiAnimBehavioursTest, FixedPointsSwapTheirLooks) {
    SelectPoint* points = w.Create("Points")->AddComponent<SelectPoint>();
    std::vector<GameObject*> normal, picked;
    for (int i = 0; i < 3; ++i) {
        GameObject* p = w.Create("P");
        normal.push_back(w.Create("Normal", &p->transform()));
        picked.push_back(w.Create("Picked", &p->transform()));
        points->pointsTF.push_back(&p->transform());
    }
    points->setPointIndex(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(normal[i]->activeSelf(), i != 1);
        EXPECT_EQ(picked[i]->activeSelf(), i == 1);
    }
    // An index beyond the last point is accepted and leaves no point picked.
    points->setPointIndex(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(picked[i]->activeSelf());
}

TEST_F(UiAnimBehavioursTest, ChannelSwitchShowsObjectsByTheBuildsFamily) {
    TarvicManager* bridge = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    struct Case {
        const char* id;
        ChannelID family;
        bool same;
    };
    for (const Case& c : std::vector<Case>{{"2000000", ChannelID::联通, true},
                                           {"1000000", ChannelID::联通, false},
                                           {"0001582", ChannelID::移动MM, true},
                                           {"9999999", ChannelID::通用, true}}) {
        SCOPED_TRACE(c.id);
        // The id and the lists are set before the switch is activated, because it makes its choice
        // on being shown. The two lists go opposite ways: a matching family shows the first and
        // hides the second.
        bridge->channelId = c.id;
        GameObject* go = nullptr;
        UIShowOnChannel* sw = MakeHidden<UIShowOnChannel>("Switch", &go);
        GameObject* shown = w.Create("Shown");
        GameObject* other = w.Create("Other");
        sw->channelID = c.family;
        sw->showUIObjList = {shown};
        sw->unShowUIObjList = {other};
        go->SetActive(true);
        EXPECT_EQ(shown->activeSelf(), c.same);
        EXPECT_EQ(other->activeSelf(), !c.same);
    }
}

} // namespace
