#include "game/level/ChapterMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GamePlayers.h"
#include "game/level/CameraMgr.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"
#include <algorithm>

ChapterMgr* ChapterMgr::self = nullptr;

void ChapterMgr::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    eng::Ref<ChapterMgr> me(this);
    sceneListener_ = eng::SceneManager::AddSceneLoadedListener([me](const eng::Scene&) {
        ChapterMgr* m = me.get();
        if (m && eng::GameObject::Find("StartPoint")) m->SetPlayerStart();
    });
}

void ChapterMgr::OnDestroy() {
    eng::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    if (self == this) self = nullptr;
}

void ChapterMgr::SetInitData() {
    if (Data* d = Data::self) {
        d->ClearFlagMonsterDir();
        d->curGroundEnemyBionts.clear();
        d->curSkyEnemyBionts.clear();
        d->isGameOver = d->isGameWin = d->isAttackMode = false;
        d->curAttakEnemyNum = 0.f;
        d->curAttackBossNum = 0.f;
    }
    if (UiMgr::self) UiMgr::self->IsPlayerInSkill = false;
    CurEnemyComboNum = 0;
    GameStart = false;
}

void ChapterMgr::SetPlayerStart() {
    Data* d = Data::self;
    GamePlayers* roles = GamePlayers::self;
    eng::GameObject* start = eng::GameObject::Find("StartPoint");
    if (!d || !roles || !start) {
        eng::Log::Error("ChapterMgr: cannot place the tank (",
                        !d       ? "no Data"
                        : !roles ? "no GamePlayers"
                                 : "no StartPoint",
                        ")");
        return;
    }
    // The level's own enemies woke with the scene; only what an earlier level left behind goes.
    d->ClearFlagMonsterDir();
    for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
        std::erase_if(*list, [](const eng::Ref<Biont>& b) { return !b || b->isDead; });
    d->isGameOver = d->isGameWin = d->isAttackMode = false;
    if (UiMgr::self) UiMgr::self->IsPlayerInSkill = false;
    CurEnemyComboNum = 0;
    GameStart = false;
    const int i = d->curPlayerI;
    if (i < 0 || i >= static_cast<int>(roles->players.size()) || !roles->players[i]) {
        eng::Log::Error("ChapterMgr: GamePlayers has no tank template for role ", i);
        return;
    }
    eng::GameObject* tank = eng::GameObject::Instantiate(*roles->players[i].get(), start->transform().position(),
                                                         eng::Quaternion::identity());
    if (!tank) return;
    if (CameraMgr::self) CameraMgr::self->SetFollowTarget(&tank->transform());
    GamePanel::OpenPanel();
}

void ChapterMgr::Update() {
    Data* d = Data::self;
    if (!GameStart || (d && (d->isGameOver || d->isGameWin))) return;
    if (tempEnemyComboTm > 0.f) tempEnemyComboTm -= Tool::deltaTime;
    if (tempEnemyComboTm <= 0.f) {
        tempEnemyComboTm = 0.f;
        CurEnemyComboNum = 0;
    }
}

void ChapterMgr::AddEnemyCombo() {
    if (tempEnemyComboTm <= 0.f && CurEnemyComboNum > 0) return;
    ++CurEnemyComboNum;
    tempEnemyComboTm = ComboEnemyIntervalTm;
}

void ChapterMgr::ShowDialogue(RoleType, eng::Vector3) {
    ++dialoguesShown;
    StartRoutine(DialogueEnds(dialogueSpeakTm));
}

eng::Routine ChapterMgr::DialogueEnds(float seconds) {
    co_await eng::WaitSeconds{seconds};
    if (Player::self) Player::self->isCanShowDialogue = true;
}

void ChapterMgr::loadGameLevel(int chapterI) {
    (void)chapterI;
    if (UiMgr::self && UiMgr::self->panelLoading) UiMgr::self->panelLoading->openPanel();
}
