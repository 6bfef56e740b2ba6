#include "game/level/ChapterBoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <vector>

using namespace eng;

void ChapterBoot::Start() {
    Object::DontDestroyOnLoad(&gameObject());
    StartRoutine(BootThenEnter());
}

Routine ChapterBoot::BootThenEnter() {
    co_await WaitUntil([] { return PanelMainMenu::bePanelActive(); });
    // Leaving the title screen for a level: the menu and its pop-ups go.
    if (UiMgr::self) UiMgr::self->HideMenuPanels();
    SceneManager::LoadScene("Data");
    co_await WaitUntil([] { return GameObject::Find("ObjectPool") != nullptr; });
    Data* d = Data::self;
    ChapterMgr* m = ChapterMgr::self;
    if (!d || !m) {
        Log::Error("ChapterBoot: the game's managers are missing");
        co_return;
    }
    if (GameObject* pool = GameObject::Find("ObjectPool")) d->objectPool = pool->GetComponent<Pool>();
    // The chosen tank must be one the player owns; a fresh store owns none yet.
    if (d->curPlayerI >= 0 && d->curPlayerI < static_cast<int>(d->_savePlayers.size()) &&
        d->_savePlayers[static_cast<size_t>(d->curPlayerI)].level <= 0)
        d->_savePlayers[static_cast<size_t>(d->curPlayerI)].level = 1;
    d->curGameMode = GameMode::普通模式;
    d->selectChapterI = chapterI;
    m->loadGameLevel(chapterI);
    Object::Destroy(&gameObject());
}
