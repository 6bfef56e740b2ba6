/*
 * Drives Pool through its life: filling up over several frames, handing copies out, taking them
 * back and coping with copies destroyed behind its back. Templates are built in memory, MakePool
 * gives them to a pool before it wakes, and PreSpawn steps the world until the pool is full; after
 * that the tests call SetSpawn, SetRecycleOrDestroy and SetHideAll. An inactive copy counts as
 * free, and each target keeps a cursor, curI, where its next search begins, so which copy is
 * expected depends on the calls made before. Tests that make several pools destroy each one and
 * step before making the next.
 */
#include "game/core/Pool.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/PoolSign.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace eng;

namespace {

// Counts what a pooled copy lives through; a test may hook its hiding.
class PoolProbe : public Behaviour {
public:
    int awakes = 0;
    int enables = 0;
    // Runs in the middle of the copy being hidden, so a test can call back into the pool at that
    // moment.
    std::function<void()> onDisable;

    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

// Builds a template without a file: a root with one PoolProbe and a child called body. The pool
// looks a template up by its path, while the name goes to the container and the copies, so
// templates used together need different paths.
PrefabRef Template(const std::string& path, const std::string& name, Vector3 scale = Vector3::one()) {
    auto p = std::make_shared<Prefab>();
    p->path = path;
    p->file = "(built in the test)";
    p->doc = {{"name", name},
              {"scale", {scale.x, scale.y, scale.z}},
              {"components", nlohmann::json::array({{{"type", "PoolProbe"}}})},
              {"children", nlohmann::json::array({{{"name", "body"}}})}};
    return PrefabRef(p);
}

class PoolTest : public ::testing::Test {
protected:
    // Templates name the probe as text, so the type must be registered before a copy is made from
    // one.
    PoolTest() { TypeRegistry::Register<PoolProbe>("PoolProbe"); }

    // A pool whose editor list is given before it wakes.
    Pool* MakePool(std::vector<std::pair<PrefabRef, int>> list, int perFrame = 1) {
        GameObject* go = w.Create("ObjectPool");
        // Kept inactive while the fields are filled; otherwise the pool would wake in AddComponent
        // with an empty list.
        go->SetActive(false);
        Pool* pool = go->AddComponent<Pool>();
        pool->preSpawnNumWithFrame = perFrame;
        for (auto& [obj, n] : list) {
            Pool::Target t;
            t.Obj = obj;
            t.preSpawnNum = n;
            pool->targets.push_back(t);
        }
        go->SetActive(true);
        return pool;
    }

    // Steps until pre-spawning is over.
    void PreSpawn(Pool* pool) {
        // The limit makes a pool that does not finish fail the test instead of hanging it.
        ASSERT_TRUE(w.RunUntil([&] { return !pool->isPreSpawn; }, 200));
    }

    // Here i is the place in the target's list, not a count of living copies. Neither index is
    // checked, so the list must be known to be long enough.
    static GameObject* At(Pool* pool, int target, int i) { return pool->targets[target].spawnObjs[i].get(); }

    TestWorld w;
    PrefabRef bullet = Template("Test/Bullet", "Bullet");
    PrefabRef spark = Template("Test/Spark", "Spark");
    PrefabRef coin = Template("Test/Coin", "Coin");
};

} // namespace

TEST_F(PoolTest, PreSpawnTakesOneStepPerFrameAndMovingOnCostsAStep) {
    struct Case {
        int perFrame;
        // One entry per frame: how many copies Bullet, Spark and Coin have once that frame is
        // over.
        std::vector<std::tuple<size_t, size_t, size_t>> copiesAfterFrame;
    };
    // The work is eight steps, so it takes eight frames at one step each and four at two. At two,
    // frame 1 makes two bullets, frame 2 the third and the move to Spark, frame 3 the move to Coin
    // and a coin, and frame 4 the last coin and the move to the end.
    const Case cases[] = {
        // Bullet 3, Spark 0, Coin 2: three copies, a step to Spark, a step to Coin, two copies, a step to the end.
        {1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 2}}},
        {2, {{2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}}},
    };
    for (const Case& c : cases) {
        Pool* pool = MakePool({{bullet, 3}, {spark, 0}, {coin, 2}}, c.perFrame);
        for (size_t f = 0; f < c.copiesAfterFrame.size(); ++f) {
            // Checked before each step, so together with the check after the loop it pins the end
            // of pre-spawning to the last listed frame.
            EXPECT_TRUE(pool->isPreSpawn) << "per frame " << c.perFrame << ", frame " << f;
            w.Step();
            auto [b, s, k] = c.copiesAfterFrame[f];
            EXPECT_EQ(pool->targets[0].spawnObjs.size(), b) << "per frame " << c.perFrame << ", frame " << f + 1;
            EXPECT_EQ(pool->targets[1].spawnObjs.size(), s) << "per frame " << c.perFrame << ", frame " << f + 1;
            EXPECT_EQ(pool->targets[2].spawnObjs.size(), k) << "per frame " << c.perFrame << ", frame " << f + 1;
        }
        EXPECT_FALSE(pool->isPreSpawn) << "per frame " << c.perFrame;
        // The object goes during the step that follows, so the next case starts without this pool
        // in the world.
        Object::Destroy(&pool->gameObject());
        w.Step();
    }
}

TEST_F(PoolTest, PreSpawnedCopiesAreHiddenNumberedUnderTheirContainerAndHaveNotWoken) {
    Pool* pool = MakePool({{bullet, 2}});
    PreSpawn(pool);
    // The container is a child of the pool that bears the template's name.
    Transform* container = pool->transform().Find("Bullet");
    ASSERT_NE(container, nullptr);
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = At(pool, 0, i);
        // The number is the copy's place in the list, starting at 0.
        EXPECT_EQ(copy->name(), "Bullet(Clone)" + std::to_string(i));
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), container);
        // SetRecycleOrDestroy is static and is given no pool, so the copy itself has to carry the
        // way back to its container.
        EXPECT_EQ(copy->GetComponent<PoolSign>()->spawnParentTF.get(), container);
        // Made ahead of need, a copy does nothing until it is first spawned.
        EXPECT_EQ(copy->GetComponent<PoolProbe>()->awakes, 0);
    }
    GameObject* shown = pool->SetSpawn(bullet, Vector3(1, 2, 3));
    EXPECT_EQ(shown, At(pool, 0, 0));
    // The first showing is what wakes the copy, and it does so once.
    EXPECT_EQ(shown->GetComponent<PoolProbe>()->awakes, 1);
    EXPECT_EQ(shown->transform().position(), Vector3(1, 2, 3));
}

TEST_F(PoolTest, SpawnIsRoundRobinAndGrowsWhenEveryCopyIsInUse) {
    Pool* pool = MakePool({{bullet, 3}});
    PreSpawn(pool);
    GameObject* c0 = At(pool, 0, 0);
    GameObject* c1 = At(pool, 0, 1);
    GameObject* c2 = At(pool, 0, 2);
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c0);
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c1);
    // c0 is free again, but the cursor already stands at 2, on c2.
    Pool::SetRecycleOrDestroy(c0);
    // The search goes on from where it stopped, not from the freed copy at the front.
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c2);
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c0);
    // c0 sits at 0, so the next search begins at 1.
    EXPECT_EQ(pool->targets[0].curI, 1);

    // With the three copies in use the search comes round empty-handed and a fourth is added at
    // the end. It takes number 3, and the cursor wraps from there to 0.
    GameObject* grown = pool->SetSpawn(bullet, Vector3::zero());
    ASSERT_EQ(pool->targets[0].spawnObjs.size(), 4u);
    EXPECT_EQ(grown, At(pool, 0, 3));
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_EQ(grown->name(), "Bullet(Clone)3");
    EXPECT_EQ(pool->targets[0].curI, 0);

    // Hiding a copy by any means frees it.
    c1->SetActive(false);
    // From 0 the search passes c0, still in use, and stops at c1.
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c1);
}

TEST_F(PoolTest, ParentingShowingAndRecycling) {
    Pool* pool = MakePool({{coin, 2}});
    PreSpawn(pool);
    Transform* container = pool->transform().Find("Coin");
    GameObject* holder = w.Create("holder");
    // Moved off the origin to show that SetSpawn takes a world position: 12 read as local to this
    // holder would end up at 22.
    holder->transform().SetPosition(Vector3(10, 0, 0));

    GameObject* copy = pool->SetSpawn(coin, Vector3(12, 1, 0), Quaternion::identity(), &holder->transform());
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    EXPECT_EQ(copy->transform().position(), Vector3(12, 1, 0));

    copy->transform().SetLocalScale(Vector3(3, 3, 3));
    Pool::SetRecycleOrDestroy(copy);
    EXPECT_FALSE(copy->activeSelf());
    // Recycling hides the copy, puts it back under its container at the same world position and
    // undoes the scale of 3.
    EXPECT_EQ(copy->transform().parent(), container);
    EXPECT_EQ(copy->transform().position(), Vector3(12, 1, 0));
    EXPECT_EQ(copy->transform().localScale(), Vector3::one());

    // A copy left under another parent goes back under its container when spawned with none.
    GameObject* again = pool->SetSpawn(coin, Vector3::zero(), Quaternion::identity(), &holder->transform());
    again->SetActive(false);
    // A copy spawned without being shown stays free, so the loop can go round the list until the
    // wanted one comes up. Here that takes two turns: the recycled copy at 0, then this one at 1.
    GameObject* hidden = nullptr;
    while (hidden != again)
        hidden = pool->SetSpawn(coin, Vector3(0, 5, 0), Quaternion::identity(), nullptr, false);
    EXPECT_EQ(hidden->transform().parent(), container);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->transform().position(), Vector3(0, 5, 0));

    GameObject* stranger = w.Create("stranger");
    // A raw pointer could not tell that the object is gone; the Ref turns false.
    Ref<GameObject> strangerRef(stranger);
    // An object that did not come from a pool has no container to return to and is destroyed
    // instead.
    Pool::SetRecycleOrDestroy(stranger);
    w.Step();
    EXPECT_FALSE(strangerRef);
}

TEST_F(PoolTest, UnknownTemplateIsRegisteredOnFirstSpawn) {
    Pool* pool = MakePool({{bullet, 1}});
    PreSpawn(pool);
    GameObject* s = pool->SetSpawn(spark, Vector3(0, 1, 0));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(pool->targets.size(), 2u);
    // targetDic maps a template's path to its index in targets. The late template is appended
    // after Bullet at 0, so it gets 1.
    EXPECT_EQ(pool->targetDic.at("Test/Spark"), 1);
    EXPECT_EQ(pool->targets[1].spawnObjs.size(), 1u);
    EXPECT_EQ(s->transform().parent(), pool->transform().Find("Spark"));
    EXPECT_TRUE(s->activeSelf());
    // The first spark is still showing, so a second one has to be made.
    GameObject* second = pool->SetSpawn(spark, Vector3::zero());
    ASSERT_EQ(pool->targets[1].spawnObjs.size(), 2u);
    EXPECT_EQ(second, At(pool, 1, 1));
}

TEST_F(PoolTest, HideAllHidesInPlaceAndKeepsTheCursorOnTheSameCopyInsideTheList) {
    Pool* pool = MakePool({{bullet, 4}});
    PreSpawn(pool);
    GameObject* holder = w.Create("holder");
    GameObject* c0 = pool->SetSpawn(bullet, Vector3::zero());
    GameObject* c1 = pool->SetSpawn(bullet, Vector3::zero(), Quaternion::identity(), &holder->transform());
    GameObject* c2 = At(pool, 0, 2);
    // Two copies have been handed out, so the cursor stands at 2, on c2.
    ASSERT_EQ(pool->targets[0].curI, 2);

    Object::Destroy(c0);
    // The step lets the destruction take place, so that SetHideAll finds a dead entry to drop.
    w.Step();
    pool->SetHideAll();
    ASSERT_EQ(pool->targets[0].spawnObjs.size(), 3u);
    // Dropping c0 moves c1 to 0 and c2 to 1. The cursor must go down by one with them; left at 2
    // it would skip c2.
    EXPECT_EQ(pool->targets[0].curI, 1);
    EXPECT_FALSE(c1->activeSelf());
    // Unlike recycling, hiding them all leaves a copy under the parent it was given.
    EXPECT_EQ(c1->transform().parent(), &holder->transform());
    // Round robin goes on with the copy after the last one handed out.
    EXPECT_EQ(pool->SetSpawn(bullet, Vector3::zero()), c2);
}

TEST_F(PoolTest, HideAllAfterCopiesWereDestroyedLeavesNoCursorPastTheEnd) {
    struct Case {
        int spawnedBefore; // moves the cursor
        // Places in the list of four as it is before SetHideAll shortens it. Destroying a copy
        // does not move the others, so the numbers hold through the loop.
        std::vector<int> destroy;
    };
    const Case cases[] = {
        {4, {2, 3}},       // cursor at the end of a list that shrinks to 2
        {3, {0, 1, 2, 3}}, // the list becomes empty
        {2, {3}},
    };
    for (const Case& c : cases) {
        Pool* pool = MakePool({{bullet, 4}});
        PreSpawn(pool);
        for (int i = 0; i < c.spawnedBefore; ++i)
            pool->SetSpawn(bullet, Vector3::zero());
        for (int i : c.destroy)
            Object::Destroy(At(pool, 0, i));
        w.Step();
        pool->SetHideAll();
        const Pool::Target& t = pool->targets[0];
        // The three cases leave 2, 0 and 3 copies.
        const size_t left = 4 - c.destroy.size();
        ASSERT_EQ(t.spawnObjs.size(), left);
        // An empty list has no valid place, so the cursor has to rest at 0, ready for the first
        // copy made afterwards.
        if (left == 0) {
            EXPECT_EQ(t.curI, 0);
        } else {
            EXPECT_GE(t.curI, 0);
            EXPECT_LT(t.curI, static_cast<int>(left));
        }
        GameObject* s = pool->SetSpawn(bullet, Vector3::zero());
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->activeInHierarchy());
        // The surviving copies are hidden and so free, and one of them is reused; an empty list
        // grows to one.
        EXPECT_EQ(pool->targets[0].spawnObjs.size(), left == 0 ? 1u : left);
        Object::Destroy(&pool->gameObject());
        w.Step();
    }
}

TEST_F(PoolTest, DestroyedCopyIsReplacedInPlaceWhenTheSearchReachesIt) {
    Pool* pool = MakePool({{bullet, 2}});
    PreSpawn(pool);
    // The list keeps its length and place 0 now holds a dead reference, which the search meets
    // first.
    Object::Destroy(At(pool, 0, 0));
    w.Step();
    GameObject* s = pool->SetSpawn(bullet, Vector3::zero());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(At(pool, 0, 0), s);
    // The replacement takes the number of the place it fills, not the next unused one.
    EXPECT_EQ(s->name(), "Bullet(Clone)0");
    EXPECT_EQ(pool->targets[0].spawnObjs.size(), 2u);
}

TEST_F(PoolTest, CopiesThatSpawnWhileBeingHiddenDoNotUpsetHideAll) {
    Pool* pool = MakePool({{bullet, 2}});
    PreSpawn(pool);
    for (int i = 0; i < 2; ++i) {
        GameObject* b = pool->SetSpawn(bullet, Vector3::zero());
        // Each bullet leaves a spark behind when it goes, from the same pool.
        b->GetComponent<PoolProbe>()->onDisable = [&] { pool->SetSpawn(spark, Vector3::zero()); };
    }
    // Hiding the first bullet spawns a spark, which adds a second target while SetHideAll is still
    // at work on the targets. It must not hold on to anything that such growth would move.
    pool->SetHideAll();
    EXPECT_FALSE(At(pool, 0, 0)->activeSelf());
    EXPECT_FALSE(At(pool, 0, 1)->activeSelf());
    ASSERT_EQ(pool->targets.size(), 2u);
    // The first spark was still showing when the second was asked for, so the list grew to two.
    EXPECT_EQ(pool->targets[1].spawnObjs.size(), 2u);
}

TEST_F(PoolTest, DuplicateOrEmptyEditorEntriesAreReportedAndSkipped) {
    Pool* pool = MakePool({{bullet, 2}, {bullet, 3}, {PrefabRef(), 1}});
    PreSpawn(pool);
    EXPECT_TRUE(w.log().Contains("listed twice"));
    EXPECT_TRUE(w.log().Contains("names no template"));
    // The first entry wins: two copies, not three or five.
    EXPECT_EQ(pool->targets[0].spawnObjs.size(), 2u);
    // A skipped entry keeps its place in targets without copies, so an index still matches the
    // editor's list.
    EXPECT_EQ(pool->targets[1].spawnObjs.size(), 0u);
    EXPECT_EQ(pool->targetDic.at("Test/Bullet"), 0);
}

TEST_F(PoolTest, ATimedCopyComesBackByItselfInGameTime) {
    auto p = std::make_shared<Prefab>();
    p->path = "Test/Flash";
    p->doc = nlohmann::json::parse(
        R"({"name": "Flash", "components": [{"type": "DelayRecycleOrDestroy", "delayTime": 0.5}]})");
    PrefabRef flash(p);
    Pool* pool = MakePool({{flash, 1}});
    PreSpawn(pool);
    GameObject* holder = w.Create("holder");
    GameObject* copy = pool->SetSpawn(flash, Vector3::zero(), Quaternion::identity(), &holder->transform());
    // The delay is 0.5. After 0.3 the clock is stopped, the 2 seconds that follow add nothing, and
    // another 0.3 brings the count to 0.6.
    w.RunFor(0.3f);
    Time::SetTimeScale(0.f);
    w.RunFor(2.f);
    EXPECT_TRUE(copy->activeSelf());
    Time::SetTimeScale(1.f);
    w.RunFor(0.3f);
    EXPECT_FALSE(copy->activeSelf());
    // The copy was recycled and not just hidden, or it would still be under the holder.
    EXPECT_EQ(copy->transform().parent(), pool->transform().Find("Flash"));
    // Each showing starts its own count.
    EXPECT_EQ(pool->SetSpawn(flash, Vector3::zero()), copy);
    // A count carried over from the first showing would be past 0.5 already; a fresh one stands at
    // 0.4 here and at 0.6 after the next run.
    w.RunFor(0.4f);
    EXPECT_TRUE(copy->activeSelf());
    w.RunFor(0.2f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, AParticleEffectGoesBackWhenItsParticlesAreGoneOrOnlyHides) {
    for (bool onlyHide : {false, true}) {
        auto p = std::make_shared<Prefab>();
        // Each pass has its own path and name, so the two variants are separate templates.
        p->path = onlyHide ? "Test/Smoke" : "Test/Hit";
        p->doc = {{"name", onlyHide ? "Smoke" : "Hit"},
                  {"components",
                   {{{"type", "ParticleSystem"},
                     {"duration", 0.2},
                     {"loop", false},
                     {"startLifetime", 0.3},
                     {"emissionRate", 20}},
                    {{"type", "ParticleAutoRecycleOrDestroy"}, {"isOnlyHide", onlyHide}}}}};
        PrefabRef fx(p);
        Pool* pool = MakePool({{fx, 1}});
        PreSpawn(pool);
        GameObject* holder = w.Create("holder");
        // The second round shows that a reused copy plays again and goes away again.
        for (int round = 0; round < 2; ++round) {
            GameObject* copy = pool->SetSpawn(fx, Vector3::zero(), Quaternion::identity(), &holder->transform());
            ASSERT_EQ(copy, At(pool, 0, 0));
            // Particles are emitted for 0.2 and live for 0.3, so the last are gone at about 0.5:
            // some are alive at 0.3 and none at 0.8.
            w.RunFor(0.3f);
            EXPECT_TRUE(copy->activeSelf()) << "only hide " << onlyHide << ", round " << round;
            w.RunFor(0.5f);
            EXPECT_FALSE(copy->activeSelf()) << "only hide " << onlyHide << ", round " << round;
            // With isOnlyHide the copy stays under the holder; without it, it goes back to its
            // container.
            EXPECT_EQ(copy->transform().parent() == &holder->transform(), onlyHide)
                << "only hide " << onlyHide << ", round " << round;
        }
        Object::Destroy(&pool->gameObject());
        Object::Destroy(holder);
        w.Step();
    }
}

TEST_F(PoolTest, ACopyComesOutAsBigAsItsTemplateWhereverItWasBefore) {
    // The three ways in which a copy can become free. The last two leave it under its current
    // parent, so its scale is still to be put right at the next spawn.
    enum class Back { Recycled, HiddenInPlace, HiddenByHideAll };
    struct Case {
        const char* name;
        bool firstUnderHolder;
        Back back;
        bool againUnderHolder;
    };
    const Case cases[] = {
        {"first under a scaled parent, recycled, then alone", true, Back::Recycled, false},
        {"first under a scaled parent, hidden there, then alone", true, Back::HiddenInPlace, false},
        {"first under a scaled parent, hidden by hide-all, then alone", true, Back::HiddenByHideAll, false},
        {"first alone, recycled, then under a scaled parent", false, Back::Recycled, true},
        {"first under a scaled parent, hidden there, then there again", true, Back::HiddenInPlace, true},
    };
    // Not one, so that a reset to one instead of to the template's scale would show.
    const Vector3 templateScale(1.5f, 1.5f, 1.5f);
    PrefabRef big = Template("Test/Big", "Big", templateScale);
    // Compared with a tolerance, since a scale worked out through a parent may be off by rounding.
    auto expectNear = [](const Vector3& got, const Vector3& want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pool* pool = MakePool({{big, 1}});
        PreSpawn(pool);
        GameObject* holder = w.Create("holder");
        // Under this holder a copy needs a local scale of 0.75 to appear at the template's 1.5.
        holder->transform().SetLocalScale(Vector3(2, 2, 2));
        Transform* holderTF = &holder->transform();

        GameObject* copy =
            pool->SetSpawn(big, Vector3::zero(), Quaternion::identity(), c.firstUnderHolder ? holderTF : nullptr);
        ASSERT_EQ(copy, At(pool, 0, 0));
        expectNear(copy->transform().lossyScale(), templateScale, "first spawn");
        // Grown while in use, as an effect may do.
        copy->transform().SetLocalScale(Vector3(3, 3, 3));
        // Under the holder the copy now measures 6 in the world, alone it measures 3. Whichever
        // way it goes back, none of that may reach the next spawn.
        switch (c.back) {
        case Back::Recycled:
            Pool::SetRecycleOrDestroy(copy);
            break;
        case Back::HiddenInPlace:
            copy->SetActive(false);
            break;
        case Back::HiddenByHideAll:
            pool->SetHideAll();
            break;
        }

        GameObject* again =
            pool->SetSpawn(big, Vector3(0, 1, 0), Quaternion::identity(), c.againUnderHolder ? holderTF : nullptr);
        ASSERT_EQ(again, copy);
        expectNear(again->transform().lossyScale(), templateScale, "reused");
        // Its container is unscaled, so the local scale must equal the template's as well.
        if (!c.againUnderHolder) expectNear(again->transform().localScale(), templateScale, "reused, local");
        EXPECT_EQ(again->transform().position(), Vector3(0, 1, 0));
        Object::Destroy(&pool->gameObject());
        Object::Destroy(holder);
        w.Step();
    }
}
