/*
 * Checks that render data reaches the engine's objects from content and that renderers answer from
 * it. Each test works in its own TestWorld over the test assets: textures and object files come
 * through Resources and Instantiate, scene files through the fixture's loader. Loaded values are
 * then compared with numbers written in the asset files, so an asset and its expectations have to
 * change together. Faulty content is expected to yield a null or false result plus a log entry,
 * with nothing half made left behind. The later tests build their objects in code and check
 * visibility, bounds and point lists.
 */
#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using namespace eng;

namespace {

class RenderDataTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture is still being constructed, to initialise the world
    // member. The folder is joined from two adjacent literals, so the macro has to expand to a
    // string literal.
    static TestWorldOptions Options() {
        TestWorldOptions o;
        o.assetsDir = TANKGAME_TEST_DATA_DIR "/assets";
        return o;
    }
    // Scenes of this folder are loaded straight through the content loader.
    bool LoadFixtureScene(const std::string& name) {
        // The name comes without its extension. A file that isn't found gives the same false as a
        // failed load, while text that isn't valid JSON makes parse throw, which GoogleTest
        // reports as a failure of the running test.
        auto file = Resources::FindFile("Test/Render/" + name, {".json"});
        if (!file) return false;
        return ContentLoader::LoadScene(nlohmann::json::parse(*Resources::ReadFile(*file)), file->string());
    }
    TestWorld w{Options()};
};

} // namespace

TEST_F(RenderDataTest, MaterialKeepsPropertiesByName) {
    Material m("Hull");
    // The colour property exists from construction and starts white; the others checked here exist
    // only once something sets them.
    EXPECT_TRUE(m.HasProperty(Material::kColor));
    EXPECT_EQ(m.color(), Color::white());
    // The overload without a name writes the "_Color" property, which is why the read by name
    // below finds red.
    m.SetColor(Color::red());
    m.SetColor("_RimColor", Color(0.f, 1.f, 0.f, 0.5f));
    m.SetFloat("_Cutoff", 0.3f);
    m.SetInt("_Mode", 2);
    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    EXPECT_EQ(m.GetColor("_RimColor"), Color(0.f, 1.f, 0.f, 0.5f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.3f);
    EXPECT_EQ(m.GetInt("_Mode"), 2);
    // Reading an unset property gives zero and must not create it, so the HasProperty check comes
    // after the read.
    EXPECT_EQ(m.GetFloat("_Missing"), 0.f);
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_FALSE(m.HasProperty("_MainTex"));

    // Offsets and scales by slot, with the main texture's shortcut.
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2::one());
    // Setting an offset is enough to make the slot exist: "_MainTex" was absent before this line
    // and is present afterwards, though its texture is still null.
    m.SetMainTextureOffset(Vector2(0.5f, 0.f));
    m.SetTextureOffset("_DetailTex", Vector2(0.f, 0.25f));
    m.SetTextureScale("_DetailTex", Vector2(3.f, 3.f));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.f));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0.f));
    EXPECT_EQ(m.GetTextureOffset("_DetailTex"), Vector2(0.f, 0.25f));
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(3.f, 3.f));
    EXPECT_EQ(m.mainTextureScale(), Vector2::one());
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.mainTexture(), nullptr);
    m.SetMainTexture(Texture2D::Create("Made", 8, 4));
    ASSERT_NE(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTexture()->width, 8);
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0.f)); // a new texture keeps the slot's offset

    // A copy is independent.
    Material copy = m;
    copy.SetColor(Color::blue());
    EXPECT_EQ(m.color(), Color::red());
}

TEST_F(RenderDataTest, TexturesLoadFromStubsOrPngHeaders) {
    struct Case {
        const char* path;
        int width, height;
    };
    // The sizes are those of the asset files: 64 by 32 for Brick and 3 by 2 for Tiny. Asking for
    // the base type Texture has to find the same asset, which is checked by name.
    for (const Case& c : {Case{"Test/Render/Brick", 64, 32}, Case{"Test/Render/Tiny", 3, 2}}) {
        SCOPED_TRACE(c.path);
        auto t = Resources::Load<Texture2D>(c.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width, c.width);
        EXPECT_EQ(t->height, c.height);
        auto base = Resources::Load<Texture>(c.path);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->name, t->name);
    }
    for (const char* bad : {"Test/Render/Garbled", "Test/Render/Boom", "Test/Render/Nowhere"}) {
        SCOPED_TRACE(bad);
        // Clearing the log for each path makes the count below belong to that path alone, so each
        // failure must log exactly one error.
        w.log().Clear();
        EXPECT_EQ(Resources::Load<Texture2D>(bad), nullptr);
        EXPECT_EQ(w.log().Count(LogLevel::Error), 1) << w.log().Dump();
    }
}

TEST_F(RenderDataTest, RenderersTakeTheirMaterialsAndStateFromContent) {
    GameObject* go = w.Instantiate("Test/Render/Crate");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* mr = go->GetComponent<MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    EXPECT_EQ(mr->mesh, "Cube");
    EXPECT_EQ(mr->sortingOrder, 3);
    EXPECT_EQ(mr->lightmapIndex, 0);
    // An assertion rather than an expectation, because the references below index both entries.
    ASSERT_EQ(mr->materials.size(), 2u);

    const Material& water = mr->materials[0];
    // Comparing addresses shows that both accessors return the first list entry itself and not a
    // copy, so writes through them land in the renderer's own list.
    EXPECT_EQ(&mr->material(), &water);
    EXPECT_EQ(&mr->sharedMaterial(), &water);
    EXPECT_EQ(water.name, "Water");
    EXPECT_EQ(water.color(), Color(0.f, 0.5f, 1.f, 0.75f));
    EXPECT_EQ(water.GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(water.GetFloat("_Speed"), 1.5f);
    EXPECT_EQ(water.mainTextureOffset(), Vector2(0.25f, 0.f));
    ASSERT_NE(water.mainTexture(), nullptr);
    EXPECT_EQ(water.mainTexture()->width, 3);
    EXPECT_EQ(water.GetTextureOffset("_Noise"), Vector2(0.f, 0.5f));
    EXPECT_EQ(water.GetTextureScale("_Noise"), Vector2(2.f, 2.f));
    ASSERT_NE(water.GetTexture("_Noise"), nullptr);
    // The loaded texture carries the short name "Brick", without the folders of its path.
    EXPECT_EQ(water.GetTexture("_Noise")->name, "Brick");

    const Material& red = mr->materials[1]; // a material asset by path
    EXPECT_EQ(red.name, "Red");
    EXPECT_EQ(red.shader, "Standard");
    EXPECT_EQ(red.color(), Color::red());
    EXPECT_FLOAT_EQ(red.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(red.mainTexture()->height, 32);

    auto* sprite = go->transform().Find("Label")->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, "Sprites/crate");
    EXPECT_EQ(sprite->color, Color(1.f, 1.f, 0.f));
    EXPECT_TRUE(sprite->flipX);
    EXPECT_FALSE(sprite->flipY);
    auto* lamp = go->transform().Find("Lamp")->gameObject().GetComponent<Light>();
    EXPECT_EQ(lamp->type, LightType::Spot);
    EXPECT_FLOAT_EQ(lamp->intensity, 2.f);

    // A copy of the object owns copies of the materials.
    GameObject* twin = GameObject::Instantiate(*go);
    auto* twinMr = twin->GetComponent<MeshRenderer>();
    twinMr->material().SetColor(Color::green());
    twinMr->material().SetMainTextureOffset(Vector2(0.9f, 0.9f));
    // The twin still has the speed of 1.5 from the content, so its material was copied with its
    // values and not replaced by a default one.
    EXPECT_EQ(twinMr->material().GetFloat("_Speed"), 1.5f);
    EXPECT_EQ(mr->material().color(), Color(0.f, 0.5f, 1.f, 0.75f));
    EXPECT_EQ(mr->material().mainTextureOffset(), Vector2(0.25f, 0.f));

    // A renderer without materials gets a default one on first use.
    auto* bare = w.Create("bare")->AddComponent<MeshRenderer>();
    bare->material().SetFloat("_Cutoff", 0.5f);
    // The size shows that first use added one entry to the list. The value read back next shows
    // that the write went to that entry and that the second accessor didn't make another.
    ASSERT_EQ(bare->materials.size(), 1u);
    EXPECT_FLOAT_EQ(bare->sharedMaterial().GetFloat("_Cutoff"), 0.5f);
}

// A bad value in one material fails the whole Instantiate. The log has to name both the file and
// the property, and no object of that name may remain to be found.
TEST_F(RenderDataTest, FaultyMaterialIsALoadErrorNamingTheField) {
    EXPECT_EQ(w.Instantiate("Test/Render/BadMaterial"), nullptr);
    EXPECT_TRUE(w.log().Contains("BadMaterial.json")) << w.log().Dump();
    EXPECT_TRUE(w.log().Contains("_Speed")) << w.log().Dump();
    EXPECT_EQ(GameObject::Find("BadMaterial"), nullptr);
}

TEST_F(RenderDataTest, SceneRenderSectionSetsFogAmbientAndLightmaps) {
    // The settings are statics shared by the whole process, so the test first confirms the
    // starting state; otherwise the checks after the load could pass on values left from before.
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_TRUE(LightmapSettings::lightmaps.empty());
    ASSERT_TRUE(LoadFixtureScene("LitScene")) << w.log().Dump();
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, Color(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 10.f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 80.f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f); // not given: the default
    // The expected channel is 128 / 255, about 0.502, and not 0.5, so it is written as the
    // division.
    EXPECT_EQ(RenderSettings::ambientLight, Color(128 / 255.f, 128 / 255.f, 128 / 255.f));
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::skybox, "Dusk");
    EXPECT_EQ(LightmapSettings::lightmaps,
              (std::vector<std::string>{"Lightmap-0_comp_light", "Lightmap-1_comp_light"}));
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::CombinedDirectional);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->fieldOfView, 40.f);

    // A faulty section fails the load and changes nothing.
    EXPECT_FALSE(LoadFixtureScene("BadRenderScene"));
    EXPECT_TRUE(w.log().Contains("fogColour")) << w.log().Dump();
    // Fog, density and the two lightmaps still hold what LitScene set, which shows that the failed
    // load neither applied part of its section nor reset to defaults.
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 2u);
}

TEST_F(RenderDataTest, RendererIsVisibleInsideTheMainCamerasView) {
    GameObject* camGo = w.Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    // The mask is inverted: every layer except UI is drawn.
    cam->cullingMask.value = ~LayerMask::GetMask({"UI"});

    struct Case {
        const char* what;
        Vector3 pos;
        const char* layer;
        bool visible;
    };
    // The camera stays at the origin looking along positive z. With half-size 1, the box at x =
    // 6.5 starts at 5.5, inside the 5.77 edge, and counts as visible though its centre is outside.
    // At x = 20 it starts at 19 and is out. At z = 1200 its near face is at 1199, still past the
    // far plane.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, "Default", true},
        {"behind", {0, 0, -10}, "Default", false},
        {"beyond the far plane", {0, 0, 1200}, "Default", false},
        {"off to the side", {20, 0, 10}, "Default", false},
        {"straddling the edge", {6.5f, 0, 10}, "Default", true}, // half-width 5.77 at 10 m, box half-size 1
        {"on a layer the camera skips", {0, 0, 10}, "UI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = w.Create(c.what);
        go->SetLayer(LayerMask::NameToLayer(c.layer));
        go->transform().SetPosition(c.pos);
        auto* r = go->AddComponent<MeshRenderer>();
        r->size = Vector3(2, 2, 2);
        EXPECT_EQ(r->isVisible(), c.visible);
        EXPECT_EQ(r->bounds().center, c.pos);
    }

    auto* r = w.Create("toggled")->AddComponent<SpriteRenderer>();
    r->transform().SetPosition(Vector3(0, 0, 5));
    // A negative scale mirrors the sprite but must not give a negative size: with an unscaled size
    // of 1 on each axis, (3, -1, 1) becomes (3, 1, 1).
    r->transform().SetLocalScale(Vector3(3, -1, 1));
    EXPECT_EQ(r->bounds().size(), Vector3(3, 1, 1));
    EXPECT_TRUE(r->isVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
    r->SetEnabled(true);
    camGo->SetActive(false); // no camera left to see it
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderDataTest, LineAndTrailRenderersHoldTheirPoints) {
    auto* line = w.Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, Vector3(4, 2, 0));
    line->SetPosition(5, Vector3(9, 9, 9)); // out of range: ignored
    // Growing the list repeats the last point: index 2 takes (4, 2, 0) from index 1.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
    // The bounds grow by half the width on each side: points from (0, 0, 0) to (4, 2, 0) with
    // width 1 reach from -0.5 to 4.5 in x.
    line->startWidth = 1.f;
    EXPECT_EQ(line->bounds().min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(line->bounds().max(), Vector3(4.5f, 2.5f, 0.5f));
    // The points now count as local, so the object's position is added: the centre (2, 1, 0) moves
    // by (10, 0, 0) to (12, 1, 0).
    line->useWorldSpace = false;
    line->transform().SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(line->bounds().center, Vector3(12, 1, 0));

    GameObject* shell = w.Create("shell");
    auto* trail = shell->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // The shell moves 0.25 a frame against a minimum distance of 0.5, so points fall at i = 0, 2,
    // 4, 6 and 8, with x from 0 to 2. The last position, 2.25, is too close to the point before it
    // to be added.
    for (int i = 0; i < 10; ++i) {
        shell->transform().SetPosition(Vector3(static_cast<float>(i) * 0.25f, 0, 0));
        w.Step();
    }
    // Every other frame moved far enough; the 0.5 s window holds them all.
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(4), Vector3(2, 0, 0));
    w.RunFor(0.6f); // standing still: the old points expire, one stays where it stands
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    // Emission has to be off before the step, or the trail could put down a new point where the
    // shell stands and the count wouldn't be 0.
    trail->emitting = false;
    w.Step();
    EXPECT_EQ(trail->positionCount(), 0);
}
