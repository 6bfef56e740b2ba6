/*
 * Drives the spawning components through a stepped world and counts or locates the copies they
 * take from the pool. Spawner objects are mostly created inactive, given their settings and
 * activated last, because activation starts the work and would otherwise run on unset fields.
 * After that the tests step or run the clock and compare live copies with the moments they are
 * due. A template reference identifies the copies throughout: it is what Live counts by and what
 * the pool's lookup table is keyed on. Flags and statics that outlast one object are put back by
 * the test that changed them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Biont.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/CreateSpawn.h"
#include "game/player/Player.h"
#include "game/player/ShowSkillEffect.h"
#include "game/player/SpawnBullet.h"
#include "tests/game/player/BehaviourFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class BehaviourSpawnerTest : public BehaviourFixture {
protected:
    // Two groups: three waves of two, half a second apart, then one wave of one, so 3 * 2 + 1 = 7
    // copies in all. The object is returned still inactive, which lets the caller take a Ref to it
    // before anything fires.
    SpawnBullet* Spawner(bool hideByOther) {
        GameObject* go = w.Create("Spawner");
        go->SetActive(false);
        auto* s = go->AddComponent<SpawnBullet>();
        s->SpawnObjs = {shot};
        SpawnBullet::Spawn a;
        a.WaveNum = 3;
        a.SpawnNum = 2;
        a.WaveInterval = 0.5f;
        SpawnBullet::Spawn b;
        b.WaveNum = 1;
        b.SpawnNum = 1;
        b.WaveInterval = 0.2f;
        s->_Spawns = {a, b};
        s->isHideByOther = hideByOther;
        return s;
    }

    // Initialised after the base fixture's constructor but before SetUp, so Template can rely only
    // on what that constructor has built.
    PrefabRef shot = Template("Test/Shot");
};

TEST_F(BehaviourSpawnerTest, WavesOfAGroupFollowTheirIntervalAndTheNextGroupWaitsForTheLastOne) {
    SpawnBullet* s = Spawner(false);
    // The spawner is destroyed during the test, so its end is observed through a Ref, which then
    // yields null; the raw pointer s must not be used after that point.
    Ref<GameObject> go(&s->gameObject());
    go->SetActive(true);
    w.Step();
    EXPECT_EQ(Live(shot), 2);
    // Checks mid-way between waves: 2 at once, 2 more at 0.5 s, 2 more at 1 s, the next group's one at 1.5 s.
    for (int live : {2, 4, 6, 7}) {
        // The shorter first run puts the samples at about 0.25, 0.75, 1.25 and 1.75 s. Each is a
        // quarter second away from the waves due at 0.5, 1 and 1.5 s, so a frame of rounding
        // cannot change a count.
        w.RunFor(live == 2 ? 0.25f : 0.5f);
        EXPECT_EQ(Live(shot), live);
    }
    // Done: a spawner that came from no pool is destroyed.
    w.RunFor(0.5f);
    EXPECT_EQ(go.get(), nullptr);
}

TEST_F(BehaviourSpawnerTest, AWonLevelTakesTheSpawnerAwayUnlessAnotherPartOwnsIt) {
    for (bool byOther : {false, true}) {
        SpawnBullet* s = Spawner(byOther);
        Ref<GameObject> go(&s->gameObject());
        go->SetActive(true);
        w.Step();
        // The level is won only after the spawner has started, so this covers a spawner
        // interrupted between waves: its first group still has two waves to go.
        data->isGameWin = true;
        w.Step();
        EXPECT_EQ(go.get() != nullptr, byOther) << byOther;
        // Both rounds share the same data, so the flag has to drop again or the second spawner
        // would start in a level already won.
        data->isGameWin = false;
        // Only the spawner owned by another part is still there; it is removed here so that it
        // cannot go on firing.
        if (GameObject* g = go.get()) Object::DestroyImmediate(g);
        w.Step();
    }
}

TEST_F(BehaviourSpawnerTest, CreateSpawnReusesItsCopiesAtTheirLocalPoses) {
    GameObject* src = w.Create("Piece");
    src->SetActive(false);
    GameObject* go = w.Create("Layout");
    go->SetActive(false);
    auto* c = go->AddComponent<CreateSpawn>();
    c->createObj = &src->transform();
    // Each pair holds the local rotation first and the local position second: the first copy is
    // yawed 90 degrees at x = 1, the second unrotated at z = 2.
    c->createSpawnList = {{Vector3(0.f, 90.f, 0.f), Vector3(1.f, 0.f, 0.f)}, {Vector3(), Vector3(0.f, 0.f, 2.f)}};
    go->transform().SetPosition(Vector3(0.f, 3.f, 10.f));
    go->SetActive(true);
    // spawnList keeps the copies for good, while curSpawnList holds those in use and empties when
    // the layout is disabled.
    ASSERT_EQ(c->spawnList.size(), 2u);
    EXPECT_EQ(c->curSpawnList.size(), 2u);
    Transform* first = c->spawnList[0].get();
    EXPECT_EQ(first->parent(), &go->transform());
    // The layout is unrotated and unscaled, so the local (1, 0, 0) is simply added to its position
    // (0, 3, 10).
    EXPECT_NEAR((first->position() - Vector3(1.f, 3.f, 10.f)).magnitude(), 0.f, 1e-4f);
    EXPECT_NEAR(first->localEulerAngles().y, 90.f, 1e-3f);
    go->SetActive(false);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(c->curSpawnList.empty());
    go->SetActive(true);
    // Enabling again must not grow the list to four; the same pointer in the first slot shows that
    // the copy was reused and not rebuilt.
    EXPECT_EQ(c->spawnList.size(), 2u);
    EXPECT_EQ(c->spawnList[0].get(), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(BehaviourSpawnerTest, SkillEffectsFireAfterTheirDelaysAndDropOntoTheGroundWithinReach) {
    Ground(0.f);
    PrefabRef now = Template("Test/Now"), later = Template("Test/Later"), gap = Template("Test/Gap");
    GameObject* go = w.Create("Skill");
    go->SetActive(false);
    go->transform().SetPosition(Vector3(0.f, 5.f, 0.f));
    auto* s = go->AddComponent<ShowSkillEffect>();
    ShowSkillEffect::Spawn a;
    a.Objs = {now};
    a.isOnGround = true;
    ShowSkillEffect::Spawn b;
    b.Objs = {later};
    b.delayTime = 0.5f;
    b.addPointLocalV3 = Vector3(0.f, 0.f, 2.f);
    ShowSkillEffect::Spawn c;
    c.Objs = {gap};
    c.isOnGround = true;
    // With the follow flag set below, the start is the body's position at height 150 and not the
    // skill's own at height 5.
    c.startPoint = ShowSkillEffect::CreatPoint::Self;
    c.IsFollowBodyTF = true;
    GameObject* high = w.Create("High");
    high->transform().SetPosition(Vector3(0.f, 150.f, 0.f));
    c.BodyTF = &high->transform();
    s->spawns = {a, b, c};
    go->SetActive(true);
    // No step has run yet: a spawn without delay fires inside the activation itself, while the
    // delayed one waits for the clock.
    EXPECT_EQ(Live(now), 1);
    EXPECT_EQ(Live(later), 0);
    // Over a gap deeper than the 100-unit probe the point stays where it was.
    EXPECT_EQ(Live(gap), 1);
    w.RunFor(0.55f);
    EXPECT_EQ(Live(later), 1);
    // The table maps a template's key to an index into the pool's targets, and slot 0 there is the
    // first copy made. The at() call throws if the template was never spawned.
    auto first = [&](const PrefabRef& t) {
        return pool->targets[static_cast<size_t>(pool->targetDic.at(Pool::TemplateKey(t)))].spawnObjs[0].get();
    };
    // The skill sits at height 5 with the ground at 0, well within the probe, so the point drops
    // the whole way.
    EXPECT_NEAR(first(now)->transform().position().y, 0.f, 1e-3f);
    EXPECT_NEAR(first(later)->transform().position().z, 2.f, 1e-3f);
    EXPECT_NEAR(first(gap)->transform().position().y, 150.f, 1e-3f);
    // Hidden before its delay ends, a spawn is dropped.
    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);
    // Runs past the full 0.5 s delay counted from the second enable. A leftover timer would have
    // made a second copy by now; the one counted is from the first enable.
    w.RunFor(0.6f);
    EXPECT_EQ(Live(later), 1);
}

TEST_F(BehaviourSpawnerTest, PointEffectsFireInTimeOrOnTheWatchedStateOnePerFrame) {
    PrefabRef fx = Template("Test/Fx");
    // Time mode: a point at 0 fires in the first frame after the enable, then the list hides itself.
    GameObject* go = w.Create("Timed");
    go->SetActive(false);
    auto* e = go->AddComponent<AddAnimaEffect>();
    e->beUpdateOnTime = true;
    AnimaPointEffect p0;
    p0.effectObj = fx;
    AnimaPointEffect p1 = p0;
    p1.aniTime = 0.3f;
    e->pointEffects = {p0, p1};
    go->SetActive(true);
    EXPECT_EQ(Live(fx), 0);
    w.Step();
    EXPECT_EQ(Live(fx), 1);
    // The clock is now just past 0.2 s, short of the second point at 0.3 s; the next run takes it
    // to about 0.35 s.
    w.RunFor(0.2f);
    EXPECT_EQ(Live(fx), 1);
    w.RunFor(0.15f);
    EXPECT_EQ(Live(fx), 2);
    EXPECT_FALSE(go->activeSelf());

    // Animation mode: nothing while the animator is in another state; the point at 0.5 fires once "Open" is
    // half way through.
    Animator* a = MakeAnimator("Wings", {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}},
                                         {{"name", "Open"}, {"length", 1.0}, {"loop", false}}});
    GameObject* placed = w.Create("Placed");
    GameObject* host = w.Create("Watched");
    auto* f = host->AddComponent<AddAnimaEffect>();
    AnimaPointEffect q;
    q.aniTime = 0.5f;
    // This point creates nothing: it switches on an object already in the scene, which
    // SetInitAnima hides beforehand.
    q.beCreatObj = false;
    q.placedObj = placed;
    f->pointEffects = {q};
    f->SetInitAnima();
    EXPECT_FALSE(placed->activeSelf());
    f->SetAddAnima(a, "Open");
    // The animator idles through this loop and its normalized time may pass 0.5 there, yet the
    // point must stay quiet because the watched state is "Open".
    for (int i = 0; i < 60; ++i) {
        f->UpdateAnima();
        w.Step();
    }
    EXPECT_FALSE(placed->activeSelf());
    a->SetInteger("StateI", 1);
    bool fired = false;
    for (int i = 0; i < 60 && !fired; ++i) {
        w.Step();
        // Read after the step and before UpdateAnima, so t is the very time the component judges
        // by. Reading it before the step would leave it one frame behind.
        const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
        f->UpdateAnima();
        fired = placed->activeSelf();
        if (fired) {
            EXPECT_GE(t, 0.5f);
        } else if (a->GetCurrentAnimatorStateInfo(0).IsName("Open")) {
            // Together with the check above this pins the firing frame from both sides: not before
            // 0.5, and no later than the first frame at or past it. The name test is needed
            // because the time of the idle state says nothing about the point.
            EXPECT_LT(t, 0.5f);
        }
    }
    EXPECT_TRUE(fired);
    EXPECT_FALSE(host->activeSelf());
}

TEST_F(BehaviourSpawnerTest, EachSpawnIsPlacedFromTheSpawnersPoseAndItsGroupsOffsets) {
    GameObject* go = w.Create("Spawner");
    go->SetActive(false);
    go->transform().SetPosition(Vector3(0.f, 2.f, 10.f));
    go->transform().SetEulerAngles(Vector3(0.f, 180.f, 0.f));
    go->transform().SetLocalScale(Vector3(2.f, 2.f, 2.f));
    auto* s = go->AddComponent<SpawnBullet>();
    s->SpawnObjs = {shot};
    SpawnBullet::Spawn g;
    g.addPositionV3 = Vector3(0.f, 1.f, 1.f);
    g.AddPointForward = 3.f;
    g.AddRotateV3 = Vector3(0.f, 90.f, 0.f);
    g.LocalScaleV3 = Vector3(0.5f, 0.5f, 0.5f);
    s->_Spawns = {g};
    // Keeps the spawner from removing itself after its single group, so its state can still be
    // checked at the end.
    s->isHideByOther = true;
    go->SetActive(true);
    w.Step();
    const auto& copies = pool->targets[static_cast<size_t>(pool->targetDic.at(Pool::TemplateKey(shot)))].spawnObjs;
    ASSERT_EQ(copies.size(), 1u);
    const Transform& t = copies[0]->transform();
    // Facing -z: the local offset (0, 1, 1) times the scale 2 goes to (0, +2, -2); 3 more along the facing.
    EXPECT_NEAR((t.position() - Vector3(0.f, 4.f, 5.f)).magnitude(), 0.f, 1e-3f);
    // The spawner's yaw of 180 plus the group's 90. Comparing by angle avoids depending on which
    // Euler triple describes the result.
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler(0.f, 270.f, 0.f)), 0.f, 0.1f);
    // The group's scale is applied as it stands; multiplied by the spawner's 2 it would be 1.
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-5f);
    // Owned by another part, it stays once every group has fired.
    w.RunFor(1.f);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(BehaviourSpawnerTest, AnEnemysSkillEffectAimedAtItsTargetStartsAtTheHero) {
    GameObject* h = w.Create("Hero");
    h->transform().SetPosition(Vector3(0.f, 1.f, 25.f));
    Player* hero = h->AddComponent<Player>();
    // The hero serves only as a position here, so its component is switched off before the world
    // runs.
    hero->SetEnabled(false);
    Player::self = hero;
    GameObject* actor = w.Create("Caster");
    actor->transform().SetPosition(Vector3(0.f, 1.f, 5.f));
    // The skill hangs under this Biont, which makes it the caster. The caster is at z = 5 and the
    // hero at z = 25, so the depth of the effect tells which one was used.
    actor->AddComponent<Biont>();
    GameObject* go = w.Create("Skill", &actor->transform());
    go->SetActive(false);
    auto* s = go->AddComponent<ShowSkillEffect>();
    PrefabRef fx = Template("Test/AtTarget");
    ShowSkillEffect::Spawn a;
    a.Objs = {fx};
    a.startPoint = ShowSkillEffect::CreatPoint::Target;
    a.beSetRotate = true;
    a.setRotate = Vector3(0.f, 90.f, 0.f);
    s->spawns = {a};
    go->SetActive(true);
    ASSERT_EQ(Live(fx), 1);
    const Transform& t =
        pool->targets[static_cast<size_t>(pool->targetDic.at(Pool::TemplateKey(fx)))].spawnObjs[0]->transform();
    EXPECT_NEAR(t.position().z, 25.f, 1e-4f);
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1e-2f);
    // The static pointer outlives this test's world, so it must not be left pointing at a hero
    // that goes away with it.
    Player::self = nullptr;
}

TEST_F(BehaviourSpawnerTest, PointEffectsReadTheirTimeUnderEitherKey) {
    // One point names its time "aniTime" and the other "time"; both have to end up in the same
    // field.
    const PrefabRef tpl = Template(
        "Test/Points", {{{"type", "AddAnimaEffect"}, {"pointEffects", {{{"aniTime", 0.25}}, {{"time", 0.5}}}}}});
    GameObject* go = pool->SetSpawn(tpl, Vector3());
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* e = go->GetComponent<AddAnimaEffect>();
    ASSERT_EQ(e->pointEffects.size(), 2u);
    EXPECT_FLOAT_EQ(e->pointEffects[0].aniTime, 0.25f);
    EXPECT_FLOAT_EQ(e->pointEffects[1].aniTime, 0.5f);
}

} // namespace
