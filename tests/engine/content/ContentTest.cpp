/*
 * Instantiates templates, loads scenes and fetches text assets from the shared fixture content,
 * then compares the resulting objects with what that content holds. Probe serves twice: its fields
 * show how values and references were filled in, and its journal shows when callbacks ran. The
 * expected names, numbers and paths come from the content, so a change there has to be matched
 * here. Refused loads are checked through the log, the object count and the journal.
 */
#include "engine/content/ContentLoader.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        Probe::Journal().clear();
    }
    // Reads prepared content instead of a folder filled by the test, so nothing is written here.
    TestWorld w{TestWorldOptions::Fixtures()};
};

} // namespace

// Covers plain values, then references to the object itself, to a child's component and to an
// inactive grandchild.
TEST_F(ContentTest, TemplateFieldsAndReferencesAreResolvedInTheCopy) {
    GameObject* t = w.Instantiate("Test/Core/Turret");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Turret(Clone)");
    EXPECT_EQ(t->tag(), "Enemy");
    EXPECT_EQ(t->layer(), LayerMask::NameToLayer("Enemy"));
    auto* p = t->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 3);
    EXPECT_EQ(p->offset, Vector3(1, 2, 3));
    EXPECT_NEAR(p->tint.a, 128.f / 255.f, 1e-6f);
    // The path lookup reaches the muzzle although it is inactive, and a reference to it resolves
    // as well.
    Transform* muzzle = t->transform().Find("barrel/muzzle");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FALSE(muzzle->gameObject().activeSelf());
    EXPECT_EQ(p->target.get(), muzzle);
    EXPECT_EQ(p->buddy.get(), t->transform().Find("barrel")->gameObject().GetComponent<Probe>());
    ASSERT_EQ(p->list.size(), 2u);
    EXPECT_EQ(p->list[0].get(), t);
    // References were resolved before anything woke: both probes woke parent first.
    EXPECT_EQ(Probe::Joined(), "Turret(Clone):Awake Turret(Clone):OnEnable barrel:Awake barrel:OnEnable");
    // The barrel is turned 90 degrees about y, so the muzzle's local +z points along world +x.
    EXPECT_EQ(muzzle->position(), Vector3(0.5f, 1, 1));

    // A second instantiation is a separate copy with its own references.
    GameObject* t2 = w.Instantiate("Test/Core/Turret");
    ASSERT_NE(t2, nullptr);
    EXPECT_NE(t2, t);
    // If references were resolved once and shared, this target would be the first copy's muzzle.
    EXPECT_EQ(t2->GetComponent<Probe>()->target.get(), t2->transform().Find("barrel/muzzle"));
}

// References that point into the copied tree must move to the copy, and those that point out of it
// must stay as they are.
TEST_F(ContentTest, CopyOfALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = w.Create("outside");
    GameObject* t = w.Instantiate("Test/Core/Turret");
    auto* p = t->GetComponent<Probe>();
    // Changed after loading, so a copy made from the template file would show 3 and not 99.
    p->value = 99;
    // The template already fills two entries, so this one gets index 2.
    p->list.emplace_back(outside);
    GameObject* copy = GameObject::Instantiate(*t, Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Turret(Clone)(Clone)");
    auto* cp = copy->GetComponent<Probe>();
    EXPECT_EQ(cp->value, 99);
    EXPECT_EQ(cp->target.get(), copy->transform().Find("barrel/muzzle"));
    // Entry 0 named the original object itself, which lies inside the copied tree, so it now names
    // the copy.
    EXPECT_EQ(cp->list[0].get(), copy);
    EXPECT_EQ(cp->list[2].get(), outside);
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
}

TEST_F(ContentTest, FaultyTemplatesAreRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* path;
        const char* needle;
    } cases[] = {
        {"Test/Core/BadType", "unknown type \"NoSuchType\""},
        {"Test/Core/BadField", "Probe.valu: unknown field"},
        {"Test/Core/BadRef", "no object at path \"nowhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        w.log().Clear();
        // Taken for each case, since the check is that the count comes back to this value and not
        // that it is zero.
        const size_t before = w.engine().ObjectCount();
        EXPECT_EQ(w.Instantiate(c.path), nullptr);
        EXPECT_EQ(w.log().Count(LogLevel::Error, c.needle), 1) << w.log().Dump();
        // "Test/Core/" has 10 characters, so the rest of the path is the bare file name, as in
        // BadType.json. The exact count also fails a case that logs a second error naming its
        // file.
        EXPECT_EQ(w.log().Count(LogLevel::Error, std::string(c.path).substr(10) + ".json"), 1) << w.log().Dump();
        // Nothing of the half-built tree is left behind, and nothing woke.
        EXPECT_EQ(w.engine().ObjectCount(), before);
        EXPECT_TRUE(Probe::Journal().empty());
    }
    // A missing template and a path that climbs out with ".." both give null.
    EXPECT_EQ(w.Instantiate("Test/Core/Missing"), nullptr);
    EXPECT_EQ(w.Instantiate("../scenes/Test_Menu"), nullptr);
}

// The scene's values are laid over the template's: a field the scene sets wins, and one it leaves
// out keeps the template's value.
TEST_F(ContentTest, SceneWithATemplateAndOverrides) {
    ASSERT_TRUE(w.LoadScene("Test_Level"));
    GameObject* gun = GameObject::Find("Gun1");
    ASSERT_NE(gun, nullptr);
    auto* gp = gun->GetComponent<Probe>();
    EXPECT_EQ(gp->value, 40);       // overridden
    EXPECT_EQ(gp->label, "turret"); // kept from the template
    EXPECT_EQ(gun->transform().position(), Vector3(0, 0, 18));
    EXPECT_EQ(gun->transform().Find("barrel")->gameObject().GetComponent<Probe>()->label, "inner");
    EXPECT_NE(gun->transform().Find("extra"), nullptr);
    EXPECT_EQ(gp->target.get(), gun->transform().Find("barrel/muzzle")); // template's own reference
    GameObject* boss = GameObject::Find("Boss");
    EXPECT_EQ(gp->buddy.get(), boss->GetComponent<Probe>()); // override into the scene
    // The gun and the boss refer to each other, so neither reference can be filled in until both
    // objects exist.
    EXPECT_EQ(boss->GetComponent<Probe>()->buddy.get(), gp);
    EXPECT_EQ(boss->GetComponent<Probe>()->target.get(), &GameObject::Find("StartPoint")->transform());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Test_Level");
}

// One bad field refuses the whole scene, so the fault-free object Fine must be missing too.
TEST_F(ContentTest, BrokenSceneLoadsNothingAndSaysWhy) {
    EXPECT_FALSE(w.LoadScene("Test_Broken"));
    EXPECT_EQ(GameObject::Find("Fine"), nullptr);
    EXPECT_TRUE(w.log().Contains("Test_Broken.json: field Broken.Probe.speed: expected a number")) << w.log().Dump();
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
}

TEST_F(ContentTest, TextAssetsByPath) {
    // The same path also serves as a template elsewhere; asked for as a text asset, it gives the
    // raw JSON, quotes included.
    auto text = Resources::Load<TextAsset>("Test/Core/Turret");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("\"Turret\""), std::string::npos);
    EXPECT_EQ(Resources::TryLoad<TextAsset>("Test/Core/Nothing"), nullptr);
    // TryLoad reports absence by its null result alone and leaves the log without a mention of the
    // path.
    EXPECT_FALSE(w.log().Contains("Nothing"));
}

TEST_F(ContentTest, UnloadingUnusedAssetsKeepsTheOnesStillHeld) {
    std::shared_ptr<TextAsset> held = Resources::Load<TextAsset>("Test/Core/Turret");
    // The returned shared pointer dies at the end of this statement, so from here on only the
    // cache can keep the asset alive.
    std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("Test/Core/Crate");
    ASSERT_NE(held, nullptr);
    ASSERT_FALSE(dropped.expired());
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    // The held one is still the cached one: loading again hands out the same asset.
    EXPECT_EQ(Resources::Load<TextAsset>("Test/Core/Turret"), held);
}
