/*
 * Times finding the UI elements under a screen point, once where a button covers the backdrop and
 * once where only the backdrop is hit. Menu starts an engine, builds both canvases and steps one
 * frame before any query. Each benchmark then repeats one raycast into a reused vector and checks
 * the hit count after the loop, so a layout change that moves the point off its target is reported
 * as an error.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastResult.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {

// A 960 x 540 screen of 300 raycast targets: a full-screen backdrop on one canvas and, on a
// canvas above, a window of 13 rows of 23 buttons (Canvas/Window/Row/Button).
class Menu {
public:
    Menu() {
        EngineConfig config;
        config.openStore = false;
        engine_ = std::make_unique<Engine>(config);
        GameObject* back = MakeCanvas("Back", 0);
        // Only the backdrop and the buttons get an Image: 1 + 13 * 23 = 300. The window and the
        // rows just group and place them.
        Place(GameObject::Create("Backdrop", &back->transform(), true), Vector2(0, 0), Vector2(960, 540))
            ->AddComponent<Image>();
        GameObject* front = MakeCanvas("Front", 1);
        GameObject* window =
            Place(GameObject::Create("Window", &front->transform(), true), Vector2(0, 0), Vector2(920, 520));
        // Row centres run from -240 to 240 and button centres from -440 to 440 in steps of 40.
        // Buttons are 36 wide and high, which leaves gaps of 4 between them.
        for (int r = 0; r < 13; ++r) {
            GameObject* row = Place(GameObject::Create("Row" + std::to_string(r), &window->transform(), true),
                                    Vector2(0, -240.f + 40.f * r), Vector2(920, 36));
            for (int c = 0; c < 23; ++c) {
                GameObject* b = Place(GameObject::Create("B" + std::to_string(c), &row->transform(), true),
                                      Vector2(-440.f + 40.f * c, 0), Vector2(36, 36));
                b->AddComponent<Image>();
                b->AddComponent<Button>();
            }
        }
        engine_->Step(1.f / 60.f);
    }

    EventSystem& events() { return *EventSystem::current(); }

private:
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        go->AddComponent<Canvas>()->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        return go;
    }
    // The cast is unchecked, so the object must have a RectTransform; the callers here pass true
    // as the last argument of Create.
    static GameObject* Place(GameObject* go, Vector2 pos, Vector2 size) {
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return go;
    }
    std::unique_ptr<Engine> engine_;
};

// A point on one button above the backdrop: two hits to sort.
void BM_RaycastAllOverButton(benchmark::State& state) {
    Menu menu;
    std::vector<RaycastResult> hits;
    // This is (125, 77) from the screen's centre. The nearest button centre is (120, 80), in
    // column 14 and row 8, and the point lies within its half size of 18.
    const Vector2 point(480.f + 40.f * 3 + 5, 270.f + 40.f * 2 - 3);
    for (auto _ : state) {
        menu.events().RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    if (hits.size() != 2) state.SkipWithError("expected a button above the backdrop");
    state.counters["targets"] = static_cast<double>(menu.events().graphicCount());
}
BENCHMARK(BM_RaycastAllOverButton)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A point between buttons: only the backdrop.
void BM_RaycastAllBetweenButtons(benchmark::State& state) {
    Menu menu;
    std::vector<RaycastResult> hits;
    // 20 from the centre on both axes: the button at 0 ends at 18 and the one at 40 starts at 22.
    const Vector2 point(480.f + 20.f, 270.f + 20.f);
    for (auto _ : state) {
        menu.events().RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    if (hits.size() != 1) state.SkipWithError("expected only the backdrop");
}
BENCHMARK(BM_RaycastAllBetweenButtons)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
