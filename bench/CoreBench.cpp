// Frame cost of many behaviours against a plain loop of virtual calls, and the cost of
// instantiating and destroying a template.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

class Empty : public eng::Behaviour {
public:
    // The clobber makes the compiler assume memory was touched, so the otherwise empty body is not
    // optimised away. The plain types below do the same, which keeps the two loops comparable.
    void Update() override { benchmark::ClobberMemory(); }
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() {}
};
struct PlainDerived : Plain {
    void Update() override { benchmark::ClobberMemory(); }
};
// Does the same work as PlainDerived. It exists so that the call in the plain loop has more than
// one possible target.
struct PlainOther : Plain {
    void Update() override { benchmark::ClobberMemory(); }
};

// Writes the template the tree benchmarks load and returns the folder to use as the assets
// directory. The stream closes when the function returns, so the file is complete before an engine
// reads it. Calling it again just rewrites the same file.
std::filesystem::path BenchAssets() {
    auto dir = std::filesystem::temp_directory_path() / "tankgame-bench-assets";
    std::filesystem::create_directories(dir / "Resources" / "Bench");
    std::filesystem::create_directories(dir / "scenes");
    // A root with 19 descendants, two levels deep.
    std::ofstream out(dir / "Resources" / "Bench" / "Twenty.json");
    out << R"({"name": "Root", "children": [)";
    // Four branches of four leaves each put 4 + 16 = 20 objects below the root. The comma is
    // written before each entry but the first, as JSON allows none after the last.
    for (int i = 0; i < 4; ++i) {
        out << (i ? "," : "") << R"({"name": "branch)" << i << R"(", "pos": [0, 1, 0], "children": [)";
        for (int j = 0; j < 4; ++j)
            out << (j ? "," : "") << R"({"name": "leaf)" << j << R"(", "rot": [0, 90, 0]})";
        out << "]}";
    }
    out << "]}";
    return dir;
}

eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.assetsDir = BenchAssets();
    c.openStore = false;
    return c;
}

void BM_FrameOf10000EmptyBehaviours(benchmark::State& state) {
    eng::Engine engine(Config());
    for (int i = 0; i < 10000; ++i)
        eng::GameObject::Create("b")->AddComponent<Empty>();
    // One untimed frame takes the first-frame work of the 10000 new components out of the
    // measurement.
    engine.Step(1.f / 60.f);
    for (auto _ : state)
        engine.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameOf10000EmptyBehaviours);

void BM_PlainLoopOf10000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> objects;
    // Two types picked at run time, each object on the heap, so the calls stay virtual.
    const int pick = static_cast<int>(state.range(0));
    // With the argument 3, indices 3, 10, 17 and so on up to 9999 become PlainOther: 1429 objects,
    // against 8571 of PlainDerived.
    for (int i = 0; i < 10000; ++i) {
        if ((i % 7) == pick)
            objects.push_back(std::make_unique<PlainOther>());
        else
            objects.push_back(std::make_unique<PlainDerived>());
    }
    for (auto _ : state) {
        for (auto& o : objects) {
            Plain* p = o.get();
            // Hides where the pointer came from, so the compiler cannot work out the object's type
            // and call Update directly.
            benchmark::DoNotOptimize(p);
            p->Update();
        }
    }
}
BENCHMARK(BM_PlainLoopOf10000VirtualCalls)->Arg(3);

void BM_InstantiateAndDestroyTwentyObjectTemplate(benchmark::State& state) {
    eng::Engine engine(Config());
    // Loaded once ahead of the loop, so reading the file is not part of the timed work.
    auto prefab = eng::Resources::Load<eng::Prefab>("Bench/Twenty");
    if (!prefab) {
        state.SkipWithError("no template");
        return;
    }
    for (auto _ : state) {
        eng::GameObject* go = eng::GameObject::Instantiate(*prefab);
        // Destroying in the same pass counts the teardown in the result and keeps trees from
        // piling up across iterations.
        eng::Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_InstantiateAndDestroyTwentyObjectTemplate);

void BM_CopyAndDestroyLiveTwentyObjectTree(benchmark::State& state) {
    eng::Engine engine(Config());
    // This tree stays alive for the whole run as the source of each copy, so the loop measures
    // copying live objects instead of building from the template.
    eng::GameObject* original = eng::GameObject::Instantiate("Bench/Twenty");
    for (auto _ : state) {
        eng::GameObject* go = eng::GameObject::Instantiate(*original);
        eng::Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_CopyAndDestroyLiveTwentyObjectTree);

} // namespace

BENCHMARK_MAIN();
