/*
 * Lets a level scene start by itself by loading what it needs first. Awake stops at once if Data
 * exists; otherwise a routine loads Boot, waits for the main menu, loads Data, waits for the
 * object pool and then loads the level.
 */
#include "game/level/TestLevelBoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <vector>

using namespace eng;

void TestLevelBoot::Awake() {
    if (Data::self) return;
    booting_ = true;
    // The routine runs on this object, which must outlast the scene loads ahead.
    Object::DontDestroyOnLoad(&gameObject());
    gameObject().transform().SetParent(nullptr);
    StartRoutine(BootThenEnter());
}

Routine TestLevelBoot::BootThenEnter() {
    co_await NextFrame{};
    SceneManager::LoadScene("Boot");
    co_await WaitUntil([] { return PanelMainMenu::bePanelActive(); });
    // Leaving the title screen for a level: the menu and its pop-ups go.
    if (UiMgr::self) UiMgr::self->HideMenuPanels();
    SceneManager::LoadScene("Data");
    co_await WaitUntil([] { return GameObject::Find("ObjectPool") != nullptr; });
    // The pool is handed to Data before the level loads, so the level's objects can find it there.
    if (Data* d = Data::self)
        if (GameObject* pool = GameObject::Find("ObjectPool")) d->objectPool = pool->GetComponent<Pool>();
    if (!SceneManager::LoadScene(levelScene)) Log::Error("TestLevelBoot: no scene ", levelScene);
    // Kept across scenes, this object would otherwise stay on after its work is done.
    Object::Destroy(&gameObject());
}
