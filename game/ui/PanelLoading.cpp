#include "game/ui/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

PanelLoading* PanelLoading::Self = nullptr;

void PanelLoading::Awake() {
    Self = this;
}

void PanelLoading::OnDestroy() {
    if (Self == this) Self = nullptr;
}

void PanelLoading::openPanel() {
    gameObject().SetActive(true);
}

void PanelLoading::exitPanel() {
    gameObject().SetActive(false);
}

Routine PanelLoading::StartLoadScene(std::string sceneName) {
    co_await WaitEndOfFrame{};
    auto op = SceneManager::LoadSceneAsync(sceneName);
    co_await op;
    gameObject().SetActive(false);
}

void PanelLoading::SetLoadGamePool() {
    ++setLoadGamePoolCalls;
    beLoadGamePool = true;
    loadprogress = 0.f;
    gameObject().SetActive(true);
}
