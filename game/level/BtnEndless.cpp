#include "game/level/BtnEndless.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/WeatherMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

namespace {

void Place(const std::vector<PrefabRef>& templates, int i, const char* kind, const Vector3& at) {
    if (i < 0 || i >= static_cast<int>(templates.size()) || !templates[i]) {
        Log::Error("BtnEndless: GamePlayers has no ", kind, " template for role ", i);
        return;
    }
    GameObject::Instantiate(*templates[i].get(), at, Quaternion::identity());
}

} // namespace

void BtnEndless::btnWujin() {
    if (Data::self) Data::self->curGameMode = GameMode::无尽模式;
    // The goal panel that carries this button closes during the entry; the routine runs on the UI root, which
    // outlives it, so the entry is not cut short.
    Behaviour* owner = UiMgr::self ? static_cast<Behaviour*>(UiMgr::self) : this;
    owner->StartRoutine(goIntoLevel());
}

Routine BtnEndless::goIntoLevel() {
    // loadScene opens the HUD once the vehicles stand.
    co_await loadScene();
}

Routine BtnEndless::loadScene() {
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (WeatherMgr::self) WeatherMgr::self->Init();
    Resources::UnloadUnusedAssets();
    if (loading) {
        // This entry places the vehicles and opens the HUD itself; the chapter manager leaves the scene to it.
        Ref<ChapterMgr> chapters(ChapterMgr::self);
        if (chapters) chapters->SetOtherEntry(true);
        co_await loading->LoadScene(sceneName);
        if (chapters) chapters->SetOtherEntry(false);
    }
    if (ChapterMgr::self) ChapterMgr::self->SetInitData();
    if (EndLessModeMgr* mgr = EndLessModeMgr::Instance()) mgr->Init();
    Data* d = Data::self;
    GamePlayers* roles = GamePlayers::self;
    GameObject* start = GameObject::Find("StartPoint");
    if (!d || !roles || !start) {
        Log::Error("BtnEndless: cannot place the vehicles in \"", sceneName, "\" (",
                   !d       ? "no Data"
                   : !roles ? "no GamePlayers"
                            : "no StartPoint",
                   ")");
    } else {
        const Vector3 at = start->transform().position();
        Place(roles->players, d->curPlayerI, "tank", at);
        Place(roles->followCs, d->curFollowCI, "plane", at);
    }
    if (Player::self) Player::self->IsShiYong = false;
    if (d) std::fill(d->endLessRewardItemData.begin(), d->endLessRewardItemData.end(), 0);
    if (PanelLevelGoalEndLess::self) PanelLevelGoalEndLess::self->exitPanel();
    if (PanelSelectChapter::self) PanelSelectChapter::self->gameObject().SetActive(false);
    GamePanel::OpenPanel();
}
