/*
 * Checks skill effects, hit zones, a tank's climb-in and the hints and offers shown as a level
 * starts. The zone tests pair a pooled bullet with a probe actor placed at the same spot, so a
 * hit's force and count can be read straight from the probe. Zones come out of the shared pool, so
 * a test that changes a zone's settings puts them back when it is done with it. The level-start
 * tests set up saved state between entering the level and starting play, because the start reads
 * it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Pool.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TaskShow.h"
#include "game/player/Bullet0.h"
#include "game/player/CombinationLab.h"
#include "game/player/Joystick.h"
#include "game/player/Skill.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/UiDriver.h"

#include <cmath>

using namespace eng;

namespace {

// An actor that keeps the push force of the last hit.
class PushProbe : public Biont {
public:
    Vector3 lastForce;
    int hits = 0;
    using Biont::SetReceiveAttack;
    // Replaces the base handling of a hit outright, so the probe only records and its own code
    // never lowers health or dies, however often it is struck.
    void SetReceiveAttack(int, Vector3 force, bool, HurtType, float, HurtEffectType) override {
        lastForce = force;
        ++hits;
    }
};

} // namespace

class SkillAndZoneTest : public LevelFixture {
protected:
    void SetUp() override { TypeRegistry::Register<PushProbe>("PushProbe"); }
    // The probe sits on the Enemy layer with a one-unit box at height 30, the same height Zone
    // uses, so equal z values make the two overlap away from the action on the ground.
    PushProbe* Probe(float z) {
        GameObject* go = w.Create("probe");
        go->SetLayer(LayerMask::NameToLayer("Enemy"));
        go->transform().SetPosition(Vector3(0.f, 30.f, z));
        go->AddComponent<BoxCollider>()->size = Vector3(1.f, 1.f, 1.f);
        return go->AddComponent<PushProbe>();
    }
    // Hands out a pooled zone that is already showing with its template's settings. A caller that
    // changes fields must switch it off and on again for a fresh showing under the new values.
    Bullet0* Zone(float z, float yaw) {
        GameObject* b = data->objectPool->SetSpawn(PrefabRef("Bullets/PlayerBoom0"), Vector3(0.f, 30.f, z),
                                                   Quaternion::Euler(Vector3(0.f, yaw, 0.f)));
        return b->GetComponent<Bullet0>();
    }
};

TEST_F(SkillAndZoneTest, ASkillShowsItsStepsAtTheOwnersClipTimesAndEndsWhenTheLastHasHidden) {
    Enter();
    GameObject* owner = w.Create("owner");
    Biont* b = owner->AddComponent<Biont>();
    GameObject* fx = w.Create("fx", &owner->transform());
    fx->SetActive(false);
    auto* skill = fx->AddComponent<Skill>();
    std::vector<GameObject*> steps;
    // The steps are due at 0.2, 0.5 and 0.8 of the owner's clip and start hidden, so the skill
    // alone can turn them on.
    for (float start : {0.2f, 0.5f, 0.8f}) {
        GameObject* s = w.Create("step", &fx->transform());
        s->SetActive(false);
        steps.push_back(s);
        skill->SkillSteps.push_back({start, 1.f, false, &s->transform()});
    }
    fx->SetActive(true);
    // At 0.9 all three steps are overdue, yet only one is shown per frame: after the first frame
    // step 0 is on, after the second steps 0 and 1, after the third all of them.
    b->curAnimatorStateInfo.normalizedTime = 0.9f;
    for (int i = 0; i < 3; ++i) {
        w.Step();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(steps[k]->activeSelf(), k <= i) << "frame " << i << " step " << k;
    }
    // The clip being over is not enough to end the skill. It stays active while its steps are
    // still showing, and switches itself off on the step after they have all been hidden.
    b->curAnimatorStateInfo.normalizedTime = 1.2f;
    w.Step(2);
    EXPECT_TRUE(fx->activeSelf());
    for (GameObject* s : steps)
        s->SetActive(false);
    w.Step();
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(SkillAndZoneTest, PushForcesByKind) {
    Enter();
    StartPlay();
    struct Case {
        Bullet0::ForceType type;
        float yaw;
        Vector3 want;
    };
    const Vector3 f(1.f, 2.f, 3.f);
    // The same force (1, 2, 3) goes through each kind. The world kind ignores the zone's half
    // turn, the self kind turns with it so x and z flip to -1 and -3, and the random kind keeps x
    // and y while z may land anywhere from -3 to 3.
    for (const Case& c : {Case{Bullet0::ForceType::RelativeWorld, 180.f, f},
                          Case{Bullet0::ForceType::RelativeSelf, 180.f, Vector3(-1.f, 2.f, -3.f)},
                          Case{Bullet0::ForceType::RandomZ, 0.f, Vector3(1.f, 2.f, 0.f)}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Bullet0* zone = Zone(80.f, c.yaw);
        w.Step();
        zone->forceType = c.type;
        zone->forceV3 = f;
        // Toggling starts a new showing with the force just set; the first showing began before
        // the fields were changed.
        zone->gameObject().SetActive(false);
        zone->gameObject().SetActive(true);
        PushProbe* probe = Probe(80.f);
        ASSERT_TRUE(w.RunUntil([&] { return probe->hits > 0; }, 10));
        EXPECT_NEAR(probe->lastForce.x, c.want.x, 1e-4f);
        EXPECT_NEAR(probe->lastForce.y, c.want.y, 1e-4f);
        if (c.type == Bullet0::ForceType::RandomZ)
            EXPECT_LE(std::fabs(probe->lastForce.z), 3.f);
        else
            EXPECT_NEAR(probe->lastForce.z, c.want.z, 1e-4f);
        // The zone goes back to the pool below, and a later user of the same copy would otherwise
        // inherit this case's push.
        zone->forceType = Bullet0::ForceType::RelativeWorld;
        zone->forceV3 = Vector3::zero();
        Object::Destroy(&probe->gameObject());
        Pool::SetRecycleOrDestroy(&zone->gameObject());
        w.Step();
    }
}

TEST_F(SkillAndZoneTest, ALoopZoneHurtsWhatStaysInsideOncePerWindow) {
    Enter();
    StartPlay();
    PushProbe* probe = Probe(90.f);
    Bullet0* zone = Zone(90.f, 0.f);
    w.Step();
    zone->attackMode = Bullet0::AttackMode::Loop;
    zone->attackCd = 0.5f;
    zone->isAutoDestroy = false;
    zone->gameObject().SetActive(false);
    zone->gameObject().SetActive(true);
    // Only the loop's hits count: whether the first showing's single hit landed depends on the frame it fell in.
    probe->hits = 0;
    // With a window of 0.5 seconds, 1.6 seconds has room for hits near 0, 0.5, 1.0 and 1.5. That
    // makes four, or three when the first one falls a little late.
    w.RunFor(1.6f);
    EXPECT_GE(probe->hits, 3);
    EXPECT_LE(probe->hits, 4);
    zone->attackMode = Bullet0::AttackMode::Once;
    zone->isAutoDestroy = true;
}

// Tank 6 is the ice-and-snow role: its climb-in runs the chain of rise and landing clips.
TEST_F(SkillAndZoneTest, TheIceAndSnowRoleClimbsInThroughItsChainAndShakesTheScreenOnce) {
    Enter(6);
    StartPlay();
    // The tank that came with the level is removed first, so the one built below is the only
    // player. Its trial flag is set before its first step, so its start already sees it.
    Object::Destroy(&tank()->gameObject());
    w.Step();
    GameObject* go = GameObject::Instantiate("Players/Tank6");
    Player* p = go->GetComponent<Player>();
    p->IsShiYong = true;
    const int shakes = CameraMgr::self->shakeCount;
    std::vector<std::string> clips;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            const std::string& n = p->curAnimatorStateInfo.name;
            // Logs a clip only when its name changes, and skips empty names, so a clip that plays
            // for many frames appears once and the list can be compared as a sequence.
            if (!n.empty() && (clips.empty() || clips.back() != n)) clips.push_back(n);
            return p->curStateType == Player::StateEnum::Move && p->curAnimatorStateInfo.IsName("Move");
        },
        600));
    // From the climb-in on (the tank stood in its entry state before it started).
    while (!clips.empty() && clips.front() == "Move")
        clips.erase(clips.begin());
    EXPECT_EQ(clips, (std::vector<std::string>{"PaQi", "UP", "SpeicalUI", "Move"}));
    // Compared with the count taken before the climb-in, because shakes from the level's own start
    // may already be included in it.
    EXPECT_EQ(CameraMgr::self->shakeCount, shakes + 1);
    EXPECT_FALSE(p->IsDisControl);
}

TEST_F(SkillAndZoneTest, InChaptersOneToThreeTheLevelStartOffersTankFiveWhenItIsNotOwned) {
    PanelEventRecorder panels;
    Enter(0, 2);
    // Level 0 is how the save marks a tank as not owned, which is the condition for the offer.
    data->_savePlayers[5].level = 0;
    StartPlay();
    ASSERT_EQ(panels.Count("panel-show", PanelTryUseRole::panelName), 1);
    EXPECT_EQ(PanelTryUseRole::self->roleI, 5);
    EXPECT_FALSE(PanelTryUseRole::self->buyRole);
    // The task bar's intro has not begun at this point: the offer panel comes first.
    EXPECT_EQ(hud()->taskShow->startTaskCalls, 0);
}

TEST_F(SkillAndZoneTest, TheFirstChapterPointsAtTheStickAfterFiveIdleSeconds) {
    Enter(0, 0);
    // A returning player: the first chapter's move step is over, so no step holds the hint back.
    TeachMgr::setTeachTimes(TeachEnum::Teach_Move, TeachMgr::kFinished);
    StartPlay();
    w.RunFor(4.5f);
    EXPECT_FALSE(PanelTeach::self->beShowFreeTeach);
    // Together with the 4.5 seconds above this makes 5.1, just past the five-second mark, so the
    // two checks bracket the moment the hint appears.
    w.RunFor(0.6f);
    ASSERT_TRUE(PanelTeach::self->beShowFreeTeach);
    EXPECT_EQ(PanelTeach::self->freeTeachParent.get(), &hud()->joystick->transform());
    const Vector2 at = HudPoint("NomalPanel/Joystick");
    UiDriver::Press(w, at);
    EXPECT_FALSE(PanelTeach::self->beShowFreeTeach);
    // Touching the stick also resets the idle count to zero, so another hint would need a full
    // wait.
    EXPECT_EQ(hud()->freeTeachDelayTime, 0.f);
    UiDriver::Release(w, at);
}

// Tank 5 in chapter 8: the combination button comes up through its one-time tutorial.
TEST_F(SkillAndZoneTest, TheCombinationTutorialRunsOnceThenTheTaskBarIntroFollows) {
    Enter(5, 8);
    ASSERT_FALSE(hud()->beHasTeachBtnTransform);
    EXPECT_FALSE(hud()->combinationLab->gameObject().activeSelf());
    StartPlay();
    EXPECT_TRUE(hud()->beTeachBtnTransform);
    EXPECT_TRUE(hud()->combinationLab->gameObject().activeSelf());
    // The HUD's buttons are held while the tutorial runs and are released when it ends, and the
    // task bar's intro waits for that too.
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_EQ(hud()->taskShow->startTaskCalls, 0);
    w.RunFor(2.4f);
    EXPECT_FALSE(hud()->beTeachBtnTransform);
    EXPECT_TRUE(hud()->beHasTeachBtnTransform);
    EXPECT_EQ(PlayerPrefs::GetInt("beHasTeachBtnTransform"), 1);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_EQ(hud()->taskShow->startTaskCalls, 1);
    // The tutorial moves the button about, so it must finish exactly where it started.
    EXPECT_EQ(hud()->btnCombinationTF->anchoredPosition3D(), hud()->initBtnTransformPos);
    // Never again on this installation.
    EXPECT_FALSE(hud()->SetTeachBtnTransform(true));
}
