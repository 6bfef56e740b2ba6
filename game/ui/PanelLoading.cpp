/*
 * Fills a loading bar frame by frame while a scene loads in the background. In pool mode
 * SetLoadGamePool raises a flag and Update then drives PoolStep, which starts the load, waits for
 * it and opens the chapter panel. In scene mode a routine drives the bar itself. Both modes write
 * through SetProgress, so only one may run at a time.
 */
#include "game/ui/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/garage/PanelSelectChapter.h"

using namespace eng;

PanelLoading* PanelLoading::Self = nullptr;

void PanelLoading::Awake() {
    Self = this;
}

void PanelLoading::OnDestroy() {
    if (Self == this) Self = nullptr;
}

void PanelLoading::OnEnable() {
    SetProgress(0.f);
}

void PanelLoading::Start() {
    if (particle_load) initPoint = particle_load->position();
    if (particle_load && particle_end) disPoint = particle_end->position() - initPoint;
}

void PanelLoading::Update() {
    if (particle_load && progressImg) {
        Vector3 p = particle_load->position();
        // Example: start x 100, distance 400 and a bar at 0.5 put the particle at x 300. It moves
        // along x only; y and z stay as they are.
        p.x = initPoint.x + disPoint.x * progressImg->fillAmount();
        particle_load->SetPosition(p);
    }
    if (beLoadGamePool) PoolStep();
}

void PanelLoading::openPanel() {
    gameObject().SetActive(true);
    SetProgress(0.f);
}

void PanelLoading::exitPanel() {
    gameObject().SetActive(false);
}

void PanelLoading::SetProgress(float value) {
    if (!progressImg) return;
    progressImg->SetFillAmount(value);
    // Read back from the bar, which clamps: anything past 1 still reads 100%.
    if (progressNum) progressNum->text = std::to_string(static_cast<int>(progressImg->fillAmount() * 100.f)) + "%";
}

void PanelLoading::PoolStep() {
    const float p = loadprogress;
    loadprogress = p + 0.01f;
    if (p <= 0.11f) {
    } else if (p <= 0.12f) {
        // This band is one 0.01 step wide, so the load starts on a single frame.
        StartRoutine(LoadPool());
    } else if (p <= 0.95f) {
        // While the scene is still loading, 0.96 is pulled back to 0.95 and the same branch runs
        // again next frame. Once it is done, the bar climbs the last steps to 1.
        if (SceneAsyncOperation_loadpool && !SceneAsyncOperation_loadpool->isDone() && loadprogress > 0.95f)
            loadprogress = 0.95f;
    } else if (loadprogress >= 1.f) {
        beLoadGamePool = false;
        exitPanel();
        if (Data::self) {
            // The pool object is looked up by name only now, after the wait for its scene, and
            // before the chapter panel opens.
            GameObject* poolObj = GameObject::Find("ObjectPool");
            Data::self->objectPool = poolObj ? poolObj->GetComponent<Pool>() : nullptr;
        }
        PanelSelectChapter::OpenPanel(false, false, false);
    }
    SetProgress(loadprogress);
}

Routine PanelLoading::LoadPool() {
    co_await WaitEndOfFrame{};
    SceneAsyncOperation_loadpool = SceneManager::LoadSceneAsync("Data");
}

Routine PanelLoading::StartLoadScene(std::string sceneName) {
    float shown = 0.f;
    float target = 0.f;
    co_await WaitEndOfFrame{};
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(sceneName);
    // A null operation skips the wait, and the bar simply runs to full.
    while (op && !op->isDone()) {
        target = op->progress();
        if (shown < target) {
            while (shown < target) {
                shown += 0.01f;
                SetProgress(shown);
                co_await NextFrame{};
            }
        } else if (!op->isDone() && op->progress() <= shown) {
            co_await NextFrame{};
        }
    }
    target = 1.f;
    while (shown < target) {
        shown += 0.02f;
        SetProgress(shown);
        co_await NextFrame{};
    }
    exitPanel();
}

Routine PanelLoading::LoadScene(std::string sceneName) {
    // Stops PoolStep from moving the same bar during this load.
    beLoadGamePool = false;
    co_await StartLoadScene(std::move(sceneName));
}

void PanelLoading::SetLoadGamePool() {
    beLoadGamePool = true;
    loadprogress = 0.f;
    gameObject().SetActive(true);
}

void PanelLoading::Register(eng::TypeBuilder<PanelLoading>& t) {
    t.field("progressImg", &PanelLoading::progressImg)
        .field("progressNum", &PanelLoading::progressNum)
        .field("particle_load", &PanelLoading::particle_load)
        .field("particle_end", &PanelLoading::particle_end);
}
