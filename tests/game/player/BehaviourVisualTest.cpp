/*
 * Checks components that animate, move, tint or toggle objects by letting the clock run and
 * sampling at moments chosen clear of each expected change. Most tests build small animators or
 * bare objects with known lengths, so the due times can be worked out by adding. The last one
 * loads real prefabs and checks that their stored settings drive the same components. Where
 * activation starts a component, its object is kept inactive until the fields are set.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/DeformationAnima.h"
#include "game/player/DoAnimator.h"
#include "game/player/DoMove.h"
#include "game/player/FaceAni.h"
#include "game/player/MoveWithObj.h"
#include "game/player/SetFirePointRotate.h"
#include "game/player/SetTurnRed.h"
#include "game/player/ShowOrHideEffect.h"
#include "game/player/ShowWing.h"
#include "tests/game/player/BehaviourFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace eng;

namespace {

class BehaviourVisualTest : public BehaviourFixture {};

TEST_F(BehaviourVisualTest, DoAnimatorPlaysBurstsOfLoopsWithPausesBetween) {
    Animator* a = MakeAnimator("Loop", {{{"name", "Spin"}, {"length", 0.5}, {"loop", true}}});
    GameObject* go = w.Create("Driver");
    go->SetActive(false);
    auto* d = go->AddComponent<DoAnimator>();
    d->thisAni = a;
    d->aniShowType = DoAnimator::AnimatorShowType::INTERVAL_PLAY;
    // Two loops of 0.5 s make a burst of 1 s, followed by a pause of 1 s. It therefore plays from
    // 0 to 1 s, rests until 2 s, plays until 3 s and rests again; the samples fall at 0.8, 1.3,
    // 1.8, 2.5, 2.8 and 3.3 s.
    d->continueTimes = 2.f;
    d->intervalTime = 1.f;
    go->SetActive(true);
    w.RunFor(0.8f);
    EXPECT_TRUE(a->enabled());
    w.RunFor(0.5f);
    // Two loops played: the picture freezes for the pause.
    EXPECT_FALSE(a->enabled());
    const float frozen = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    w.RunFor(0.5f);
    // An equal time half a second later shows that the pause holds the pose and does not merely
    // hide it or rewind it.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
    w.RunFor(0.7f);
    EXPECT_TRUE(a->enabled());
    // The next burst plays two more loops, then freezes again.
    w.RunFor(0.3f);
    EXPECT_TRUE(a->enabled());
    w.RunFor(0.5f);
    EXPECT_FALSE(a->enabled());
}

TEST_F(BehaviourVisualTest, DoAnimatorKeepsItsObjectHiddenThroughTheStartDelay) {
    Animator* a = MakeAnimator("Late", {{{"name", "Spin"}, {"length", 0.5}, {"loop", true}}});
    GameObject* go = w.Create("Driver");
    go->SetActive(false);
    auto* d = go->AddComponent<DoAnimator>();
    d->thisAni = a;
    d->startTime = 0.5f;
    // With this off, the animated object itself is hidden until the start time. The samples at 0.4
    // and 0.6 s lie on either side of the 0.5 s delay.
    d->beAlwaysShow = false;
    go->SetActive(true);
    w.RunFor(0.4f);
    EXPECT_FALSE(a->gameObject().activeSelf());
    w.RunFor(0.2f);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(a->enabled());
}

TEST_F(BehaviourVisualTest, DoMoveRunsAndStopsInTurnOnlyWithBothTimesSet) {
    struct Case {
        float still, delay;
        bool stops;
    };
    // Only the first case has both times set; with either one at zero the mover must loop without
    // a stop.
    for (const Case c : {Case{2.f, 1.f, true}, Case{2.f, 0.f, false}, Case{0.f, 1.f, false}}) {
        GameObject* go = w.Create("Mover");
        go->SetActive(false);
        auto* m = go->AddComponent<DoMove>();
        m->addLocalMoveV3 = Vector3(0.f, 0.f, 4.f);
        m->time = 1.5f;
        m->isLoop = true;
        m->stilltime = c.still;
        m->loopdelaytime = c.delay;
        go->SetActive(true);
        // The two times add up to a cycle of 3 s. The window from 2.2 to 2.7 s lies in the stop at
        // its end, and the last sample at 3.3 s lies in the next cycle.
        w.RunFor(2.2f);
        const float z0 = go->transform().localPosition().z;
        w.RunFor(0.5f);
        const bool stopped = std::fabs(go->transform().localPosition().z - z0) < 1e-4f;
        EXPECT_EQ(stopped, c.stops) << c.still << " " << c.delay;
        w.RunFor(0.6f);
        // Checked in every case, so a mover that had stopped for good would fail even where a stop
        // is expected.
        EXPECT_GT(std::fabs(go->transform().localPosition().z - z0), 1e-3f) << "moves again";
        // Ends this mover before the next case begins, so that only one is running at a time.
        go->SetActive(false);
    }
}

TEST_F(BehaviourVisualTest, WingsOpenIdleAndDisappearOrIdleForEver) {
    struct Case {
        float idle;
        bool hidden;
    };
    // A negative idle time means no end: the wings must still be idling after the time in which
    // the other case has gone.
    for (const Case c : {Case{0.5f, true}, Case{-1.f, false}}) {
        GameObject* go = w.Create("Wings");
        go->SetActive(false);
        Animator* a = MakeAnimator("Anim",
                                   {{{"name", "Open"}, {"length", 0.3}, {"loop", false}},
                                    {{"name", "Idle"}, {"length", 1.0}, {"loop", true}},
                                    {{"name", "DisAppear"}, {"length", 0.3}, {"loop", false}}},
                                   &go->transform());
        auto* s = go->AddComponent<ShowWing>();
        s->myAnimator = a;
        s->idleTM = c.idle;
        go->SetActive(true);
        EXPECT_EQ(s->curWingEnum, ShowWing::WingEnum::Open);
        // Opening takes 0.3 s and idling another 0.5 s, so this sample at 0.5 s falls inside the
        // idle phase. Disappearing ends at about 1.1 s, long before the check at 2.5 s.
        w.RunFor(0.5f);
        EXPECT_EQ(s->curWingEnum, ShowWing::WingEnum::Idle);
        w.RunFor(2.f);
        EXPECT_EQ(!go->activeSelf(), c.hidden) << c.idle;
        if (!c.hidden) {
            EXPECT_EQ(s->curWingEnum, ShowWing::WingEnum::Idle);
        }
    }
}

TEST_F(BehaviourVisualTest, FormsEmotesAndFollowers) {
    GameObject* host = w.Create("Forms");
    auto* d = host->AddComponent<DeformationAnima>();
    GameObject* f0 = w.Create("F0");
    GameObject* f1 = w.Create("F1");
    d->formAniObjs = {f0, f1};
    d->SetDeformationAnima(1);
    EXPECT_FALSE(f0->activeSelf());
    EXPECT_TRUE(f1->activeSelf());
    // The list has two forms, so 2 and -1 lie just outside either end. Both calls must leave the
    // current form as it is, with no object switched.
    d->SetDeformationAnima(2);
    d->SetDeformationAnima(-1);
    EXPECT_FALSE(f0->activeSelf());
    EXPECT_TRUE(f1->activeSelf());

    GameObject* bubble = w.Create("Bubble");
    auto* face = bubble->AddComponent<FaceAni>();
    const std::vector<std::string> attack{"pk_bq_gj", "pk_bq_gj1", "pk_bq_gj2", "pk_bq_gj3"};
    // The pick among the four variants differs from call to call, so it is repeated and each
    // result only has to belong to the set.
    for (int i = 0; i < 20; ++i) {
        const std::string n = face->PickName(1);
        EXPECT_NE(std::find(attack.begin(), attack.end(), n), attack.end()) << n;
    }
    EXPECT_EQ(face->PickName(3), "pk_bq_fh");
    EXPECT_EQ(face->PickName(4), "");
    GameObject* anchor = w.Create("Anchor");
    face->SetShow(&anchor->transform(), 1, false);
    // The last argument chooses the side: false mirrors the bubble through a negative x scale, and
    // the next call has to undo that, as the same bubble is used again.
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, -1.f);
    face->SetShow(&anchor->transform(), 0, true);
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 1.f);

    GameObject* target = w.Create("Followed");
    GameObject* follower = w.Create("Follower");
    auto* mw = follower->AddComponent<MoveWithObj>();
    mw->offectV3 = Vector3(0.f, 2.f, 0.f);
    mw->SetTarget(&target->transform());
    // Moved only after SetTarget, so the follower has to track the target each frame and not just
    // copy its place once: (1, 2, 3) plus the offset gives (1, 4, 3).
    target->transform().SetPosition(Vector3(1.f, 2.f, 3.f));
    w.Step();
    EXPECT_NEAR((follower->transform().position() - Vector3(1.f, 4.f, 3.f)).magnitude(), 0.f, 1e-4f);

    GameObject* shown = w.Create("Shown");
    GameObject* hidden = w.Create("Hidden");
    GameObject* sw = w.Create("Switch");
    sw->SetActive(false);
    auto* soh = sw->AddComponent<ShowOrHideEffect>();
    soh->showTF = &shown->transform();
    soh->HideTF = &hidden->transform();
    // Both objects start in the state opposite to the one expected, so that enabling the switch
    // has to change each of them.
    shown->SetActive(false);
    sw->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    sw->SetActive(false);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(BehaviourVisualTest, ASecondHitDuringAFlashRestartsItsLength) {
    GameObject* red = w.Create("Red");
    GameObject* go = w.Create("Flash");
    go->SetActive(false);
    auto* t = go->AddComponent<SetTurnRed>();
    t->stillTM = 0.3f;
    t->redColorObjs = {red};
    // The flash object is still inactive here; TurnRed itself activates it, so callers need not do
    // so first.
    t->TurnRed();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(red->activeSelf());
    w.RunFor(0.2f);
    t->TurnRed();
    // Now 0.4 s after the first hit, beyond its 0.3 s, but only 0.2 s after the second. The flash
    // is still on because the second hit restarted the count; it ends at about 0.5 s.
    w.RunFor(0.2f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(red->activeSelf());
    w.RunFor(0.15f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(red->activeSelf());

    // The material kind tints the last material of parts that carry a tint over their own.
    GameObject* part = w.Create("Part");
    auto* mr = part->AddComponent<MeshRenderer>();
    // Two materials, so that tinting the last one can be told from tinting the first.
    mr->materials.resize(2);
    t->beMestailColor = true;
    // The colour put back when the flash ends. Its green of 1 against the flash's 0 makes green
    // the channel that shows the change; red is 1 in both.
    t->oldcol = Color(1.f, 1.f, 1.f, 0.f);
    t->redColorObjs = {part};
    t->TurnRed();
    EXPECT_FLOAT_EQ(mr->materials.back().GetColor("_TintColor").r, 1.f);
    EXPECT_FLOAT_EQ(mr->materials.back().GetColor("_TintColor").g, 0.f);
    w.RunFor(0.4f);
    EXPECT_FLOAT_EQ(mr->materials.back().GetColor("_TintColor").g, 1.f);
}

TEST_F(BehaviourVisualTest, AFirePointWithoutATargetTurnsBackToStraightAhead) {
    GameObject* go = w.Create("FirePoint");
    go->transform().SetLocalEulerAngles(Vector3(-40.f, 0.f, 0.f));
    go->AddComponent<SetFirePointRotate>();
    w.Step();
    const float first = Quaternion::Angle(go->transform().localRotation(), Quaternion::identity());
    EXPECT_GT(first, 1.f);
    // One step must turn it part of the way: below 40 degrees shows that it moved, above 1 that it
    // did not snap to the end.
    EXPECT_LT(first, 40.f);
    w.RunFor(1.f);
    EXPECT_LT(Quaternion::Angle(go->transform().localRotation(), Quaternion::identity()), 0.5f);
}

TEST_F(BehaviourVisualTest, TheShippedWingsRunTheirSequenceAndTheEmotesPlayTheirKind) {
    const PrefabRef wings("Effects/Comb/TransCombinAni0");
    GameObject* go = pool->SetSpawn(wings, Vector3());
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* s = go->GetComponent<ShowWing>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->curWingEnum, ShowWing::WingEnum::Open);
    w.RunFor(0.6f);
    EXPECT_EQ(s->curWingEnum, ShowWing::WingEnum::Idle);
    // The idle time comes from the prefab, so the end is waited for with an upper limit and not
    // computed.
    ASSERT_TRUE(w.RunUntil([&] { return !go->activeSelf(); }, 240));
    EXPECT_EQ(Live(PrefabRef("Effects/Comb/TransBreakEffect")), 1) << "the opening's point effect";

    GameObject* bubble = w.Instantiate("UI/Widgets/FaceAni");
    ASSERT_NE(bubble, nullptr) << w.log().Dump();
    auto* face = bubble->GetComponent<FaceAni>();
    // The emote kind is the index into this list, so showing kind 1 must switch on entry 1 and
    // leave entry 0 off.
    ASSERT_EQ(face->faceAnis.size(), 4u);
    GameObject* anchor = w.Create("Anchor");
    face->SetShow(&anchor->transform(), 1, true);
    Animator* attack = face->faceAnis[1].get();
    EXPECT_TRUE(attack->gameObject().activeSelf());
    EXPECT_FALSE(face->faceAnis[0]->gameObject().activeSelf());
    w.Step();
    const std::string playing = attack->GetCurrentAnimatorStateInfo(0).name;
    // rfind with position 0 matches only at the start of the name, so this is a prefix test; it
    // accepts whichever variant was picked.
    EXPECT_EQ(playing.rfind("pk_bq_gj", 0), 0u) << playing;
}

} // namespace
