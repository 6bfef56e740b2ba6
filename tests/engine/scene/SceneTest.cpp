/*
 * Checks what happens to objects when one scene replaces another, by a direct load, an
 * asynchronous one or one awaited in a routine. The Probe component writes each callback into a
 * shared journal, and the tests compare that text to prove which objects were told what and in
 * which order. The journal outlives a single world, so tests that read it clear it just before the
 * part they measure. Ref handles turn false once their object is destroyed, which makes them the
 * check for unloading.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(SceneTest, AsyncLoadKeepsKeptObjectsAndDestroysTheRest) {
    RegisterProbe();
    TestWorld w(TestWorldOptions::Fixtures());
    ASSERT_TRUE(w.LoadScene("Test_Menu"));
    GameObject* kept = w.Create("Kept");
    kept->AddComponent<Probe>();
    GameObject* keptChild = w.Create("KeptChild", &kept->transform());
    // Only the parent is marked; the child has to survive with it, as the lookup by name at the
    // end confirms.
    Object::DontDestroyOnLoad(kept);
    GameObject* loose = w.Create("Loose");
    loose->AddComponent<Probe>();
    Ref<GameObject> menu(GameObject::Find("Menu"));
    ASSERT_TRUE(menu);
    // One frame runs before the journal is cleared, so start-up callbacks don't mix with those of
    // the load.
    w.Step();
    Probe::Journal().clear();

    auto op = SceneManager::LoadSceneAsync("Test_Level");
    // Holding activation back lets the load proceed up to 0.9 and wait there. However many frames
    // pass, it is neither done nor at 1 until the flag is set again.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 10; ++i) {
        w.Step();
        progress.push_back(op->progress());
        EXPECT_FALSE(op->isDone());
        EXPECT_LT(op->progress(), 1.f);
    }
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(menu); // nothing unloads while activation waits
    op->allowSceneActivation = true;
    w.RunUntil([&] { return op->isDone(); }, 10);
    ASSERT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_FALSE(menu);
    EXPECT_EQ(GameObject::Find("Loose"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(GameObject::Find("KeptChild"), keptChild);
    EXPECT_NE(GameObject::Find("Boss"), nullptr);
    // The old scene's objects were disabled and destroyed with their callbacks; the kept one saw nothing.
    const std::string j = Probe::Joined();
    // The order is in two passes: every old object is disabled before the first one is destroyed.
    EXPECT_NE(j.find("Menu:OnDisable Loose:OnDisable Menu:OnDestroy Loose:OnDestroy"), std::string::npos) << j;
    EXPECT_EQ(j.find("Kept:OnDisable"), std::string::npos) << j;
    EXPECT_EQ(j.find("Kept:OnDestroy"), std::string::npos) << j;
}

TEST(SceneTest, RoutineCanAwaitASceneLoad) {
    RegisterProbe();
    TestWorld w(TestWorldOptions::Fixtures());
    struct Loader : Behaviour {
        bool loaded = false;
        float seen = 0;
        Routine Go() {
            auto op = SceneManager::LoadSceneAsync("Test_Menu");
            // By the time the routine resumes, the new scene's objects can be found and progress
            // is 1, not the 0.9 of a load waiting for activation.
            co_await op;
            seen = op->progress();
            loaded = GameObject::Find("Menu") != nullptr;
        }
    };
    GameObject* go = w.Create("loader");
    // The routine runs on this object, so it has to outlive the very load it waits for; destroyed
    // with the old scene, it couldn't record the result.
    Object::DontDestroyOnLoad(go);
    auto* l = go->AddComponent<Loader>();
    l->StartRoutine(l->Go());
    EXPECT_TRUE(w.RunUntil([&] { return l->loaded; }, 20));
    EXPECT_FLOAT_EQ(l->seen, 1.f);
}

TEST(SceneTest, ABrokenSceneLeavesTheCurrentSceneInPlace) {
    RegisterProbe();
    Probe::Journal().clear();
    TestWorld w(TestWorldOptions::Fixtures());
    ASSERT_TRUE(w.LoadScene("Test_Menu"));
    const Scene menuScene = SceneManager::GetActiveScene();
    Ref<GameObject> menu(GameObject::Find("Menu"));
    ASSERT_TRUE(menu);
    w.Step();
    Probe::Journal().clear();
    int loaded = 0;
    // Counts completed loads: the broken one must leave it at 0, and the good one at the end
    // raises it to 1.
    SceneManager::AddSceneLoadedListener([&](const Scene&) { ++loaded; });

    EXPECT_FALSE(w.LoadScene("Test_Broken"));
    EXPECT_TRUE(w.log().Contains("Test_Broken.json: field Broken.Probe.speed")) << w.log().Dump();
    EXPECT_TRUE(menu);
    EXPECT_EQ(GameObject::Find("Fine"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().handle, menuScene.handle);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Test_Menu");
    EXPECT_EQ(loaded, 0);
    // The old scene saw no unload; it goes on updating.
    EXPECT_EQ(Probe::Joined().find("OnDisable"), std::string::npos) << Probe::Joined();
    Probe::Journal().clear();
    w.Step();
    // An exact match: the old object gets one update of each kind, and no callback of another
    // probe appears beside it.
    EXPECT_EQ(Probe::Joined(), "Menu:Update Menu:LateUpdate");

    // A good load after it replaces the scene as usual: the old one goes before the new one wakes.
    Probe::Journal().clear();
    ASSERT_TRUE(w.LoadScene("Test_Level"));
    EXPECT_FALSE(menu);
    EXPECT_EQ(loaded, 1);
    const std::string j = Probe::Joined();
    EXPECT_NE(j.find("Menu:OnDisable Menu:OnDestroy Boss:Awake"), std::string::npos) << j;
}

TEST(SceneTest, ObjectsMadeDuringAnUnloadBelongToTheNewScene) {
    // Creates an object from inside the unload, in one callback or the other depending on the
    // flag, so both moments are covered by the same test.
    struct Spawner : Behaviour {
        bool inDisable = false;
        void OnDisable() override {
            if (inDisable) GameObject::Create("Orphan");
        }
        void OnDestroy() override {
            if (!inDisable) GameObject::Create("Orphan");
        }
    };
    for (bool inDisable : {true, false}) {
        SCOPED_TRACE(inDisable ? "made in OnDisable" : "made in OnDestroy");
        RegisterProbe();
        TestWorld w(TestWorldOptions::Fixtures());
        ASSERT_TRUE(w.LoadScene("Test_Menu"));
        GameObject::Find("Menu")->AddComponent<Spawner>()->inDisable = inDisable;
        ASSERT_TRUE(w.LoadScene("Test_Plain"));
        GameObject* orphan = GameObject::Find("Orphan");
        ASSERT_NE(orphan, nullptr);
        EXPECT_EQ(orphan->scene(), SceneManager::GetActiveScene().handle);
        const Ref<GameObject> ref(orphan);
        // A second load proves ownership: the orphan has to go when the scene it was assigned to
        // is unloaded, and not linger as an object without a scene.
        ASSERT_TRUE(w.LoadScene("Test_Plain2"));
        EXPECT_FALSE(ref);
    }
}
