/*
 * Puts the listed panels under the UI canvas on waking and hides them, or leaves them untouched
 * with a warning when there is no canvas.
 */
#include "game/core/LoadPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/UiMgr.h"

void LoadPrefabs::Awake() {
    eng::GameObject* canvas = UiMgr::self ? UiMgr::self->uiCanvas.get() : nullptr;
    if (!canvas) {
        eng::Log::Warning("LoadPrefabs: no UI canvas to move the panels under");
        return;
    }
    for (const auto& panel : panelPrefabs) {
        // An empty slot is passed over, so the panels after it are still moved.
        if (!panel) continue;
        panel->SetParent(&canvas->transform(), false);
        panel->gameObject().SetActive(false);
    }
}

void LoadPrefabs::Register(eng::TypeBuilder<LoadPrefabs>& t) {
    t.field("panelPrefabs", &LoadPrefabs::panelPrefabs);
}
