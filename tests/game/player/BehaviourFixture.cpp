/*
 * Sets up the small world that the effect tests run in and hands them parts to work with:
 * templates made in memory, a count of shown pooled copies, animators built from JSON, and a
 * floor. The constructor puts in the clock, then the central state, then the pool, and runs one
 * frame before the test body begins. The helpers lean on that setup: the count reads the pool, and
 * the floor takes its layer from the central state.
 */
#include "tests/game/player/BehaviourFixture.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/ToolUpdate.h"

#include <memory>

using namespace eng;

BehaviourFixture::BehaviourFixture() {
    // The frame clock the game code reads is refreshed by this, first thing every frame.
    w.Create("ToolUpdate")->AddComponent<ToolUpdate>();
    data = w.Create("Data")->AddComponent<Data>();
    GameObject* go = w.Create("ObjectPool");
    pool = go->AddComponent<Pool>();
    data->objectPool = pool;
    data->sceneLayer = LayerMask::NameToLayer("Scene");
    data->sceneLayerMask = 1 << data->sceneLayer;
    data->enemyLayer = LayerMask::NameToLayer("Enemy");
    data->enemyLayerMask = 1 << data->enemyLayer;
    w.Step();
}

PrefabRef BehaviourFixture::Template(const std::string& path, nlohmann::json components, nlohmann::json children) {
    auto p = std::make_shared<Prefab>();
    p->path = path;
    p->file = "(built in the test)";
    p->doc = {{"name", path}, {"components", std::move(components)}, {"children", std::move(children)}};
    return PrefabRef(p);
}

// The dictionary maps a template's key to an index into the pool's targets. A template that was
// never spawned has no entry and counts as zero. Copies that are hidden, or sit under a hidden
// parent, are skipped.
int BehaviourFixture::Live(const PrefabRef& tpl) const {
    auto it = pool->targetDic.find(Pool::TemplateKey(tpl));
    if (it == pool->targetDic.end()) return 0;
    int n = 0;
    for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
        if (o && o->activeInHierarchy()) ++n;
    return n;
}

Animator* BehaviourFixture::MakeAnimator(const std::string& name, const nlohmann::json& states, Transform* parent) {
    nlohmann::json doc = {
        {"parameters", {{{"name", "StateI"}, {"type", "int"}, {"default", 0}}}},
        {"layers", {{{"name", "Base"}, {"states", nlohmann::json::array()}, {"anyState", nlohmann::json::array()}}}}};
    auto& layer = doc["layers"][0];
    int i = 0;
    for (const auto& s : states) {
        if (i == 0) layer["entry"] = s["name"];
        layer["states"].push_back(s);
        layer["anyState"].push_back(
            {{"to", s["name"]}, {"conditions", {{{"param", "StateI"}, {"mode", "equals"}, {"value", i}}}}});
        ++i;
    }
    auto controller = AnimatorController::Parse(doc.dump(), name + ".json");
    // An ASSERT cannot be used in a function that returns a value, so a failed parse is only
    // recorded here and the code runs on.
    EXPECT_NE(controller, nullptr);
    GameObject* go = w.Create(name, parent);
    Animator* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(AssetRef<AnimatorController>(controller));
    return a;
}

void BehaviourFixture::Ground(float top) {
    GameObject* g = w.Create("Ground");
    g->SetLayer(data->sceneLayer);
    // The box is one unit high and placed by its centre: a top of 0 puts the centre at -0.5.
    g->transform().SetPosition(Vector3(0.f, top - 0.5f, 0.f));
    g->AddComponent<BoxCollider>()->size = Vector3(20.f, 1.f, 200.f);
}
