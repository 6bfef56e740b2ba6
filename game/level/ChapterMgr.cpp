/*
 * Takes the player into a level, runs the level's clocks and draws its rewards. loadGameLevel
 * settles the scene name and starts goIntoLevel, which loads the scene, resets the run state,
 * places the vehicles and opens the HUD. A scene that comes in by itself reaches the same reset
 * and placing through the listener set in Awake. The flags entering_ and otherEntry_ keep that
 * listener out of entries that do their own placing. Update stays idle until GameStart is set,
 * then runs the combo window and the time limit.
 */
#include "game/level/ChapterMgr.h"

#include "game/level/CreatNewPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/Conversation.h"
#include "game/level/CreatNewPlayer.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelTeach.h"
#include "game/level/WeatherMgr.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <climits>

using namespace eng;

ChapterMgr* ChapterMgr::self = nullptr;

namespace {

// False without a Data object, so loadGameLevel then takes the chapter path instead of the battle
// scene.
bool Mode(GameMode m) {
    return Data::self && Data::self->curGameMode == m;
}

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A whole number from lo to hi - 1; lo when the range is empty.
int Draw(long long lo, long long hi) {
    // With lo 5 and hi 5 the result is 5 and no random number is drawn.
    if (hi <= lo) return ClampToInt(lo);
    return Random::Range(ClampToInt(lo), ClampToInt(hi));
}

} // namespace

void ChapterMgr::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
    // The listener holds a Ref and tests it on each call, because a plain this would dangle if the
    // manager were gone.
    Ref<ChapterMgr> me(this);
    // A level scene loaded on its own (a test level, tankgame --scene) is entered as the game would.
    sceneListener_ = SceneManager::AddSceneLoadedListener([me](const Scene&) {
        ChapterMgr* m = me.get();
        // entering_ is still true when goIntoLevel's own scene arrives; without that test the tank
        // would be placed twice.
        if (m && !m->entering_ && !m->otherEntry_ && GameObject::Find("StartPoint")) m->SetPlayerStart();
    });
}

void ChapterMgr::OnDestroy() {
    SceneManager::RemoveSceneLoadedListener(sceneListener_);
    // Cleared only by the current holder, so an instance that has since taken over self stays
    // reachable.
    if (self == this) self = nullptr;
}

const ChapterMgr::ChapterContrl* ChapterMgr::GetChapter(int i) const {
    if (i < 0 || i >= static_cast<int>(chaptersCtrl.size())) {
        Log::Error("ChapterMgr: no chapter ", i, " in chaptersCtrl (", chaptersCtrl.size(), " rows)");
        return nullptr;
    }
    // Points into the vector, so the pointer is good only until chaptersCtrl is resized or
    // replaced.
    return &chaptersCtrl[static_cast<size_t>(i)];
}

const ChapterMgr::ChapterContrl* ChapterMgr::CurChapter() const {
    const int i = Data::self ? Data::self->selectChapterI : 0;
    // Silent, unlike GetChapter: RunLimitTime asks each frame, and an error here would fill the
    // log. Without Data, row 0 is used.
    if (i < 0 || i >= static_cast<int>(chaptersCtrl.size())) return nullptr;
    return &chaptersCtrl[static_cast<size_t>(i)];
}

// ---- level entry ----

void ChapterMgr::loadGameLevel(int levelid) {
    // A second request is dropped, not queued.
    if (entering_) {
        Log::Warning("ChapterMgr: level ", levelid, " asked for while another level is being entered");
        return;
    }
    std::string scene;
    if (Mode(GameMode::对战模式)) {
        scene = "BattleMode";
    } else {
        const ChapterContrl* c = GetChapter(levelid);
        if (!c) return;
        scene = c->chapterName;
    }
    if (!SceneManager::Exists(scene)) {
        Log::Error("ChapterMgr: chapter ", levelid, " names the scene \"", scene, "\", which does not exist");
        return;
    }
    // Set after the checks that can refuse, since only the end of goIntoLevel clears it. Set
    // earlier, a bad scene name would block later entries.
    entering_ = true;
    StartRoutine(goIntoLevel(levelid, std::move(scene)));
}

// sceneName is taken by value because the routine outlives the call that started it; a reference
// to the caller's string would dangle after the first wait.
Routine ChapterMgr::goIntoLevel(int levelid, std::string sceneName) {
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (WeatherMgr::self) WeatherMgr::self->Init();
    // Nothing to collect: objects are freed when destroyed.
    if (loading) {
        Ref<PanelLoading> keep(loading);
        co_await loading->LoadScene(sceneName);
    } else {
        co_await SceneManager::LoadSceneAsync(sceneName);
    }
    // Must follow the load: SetInitData compares enemies with the active scene, which before the
    // load is still the old one.
    SetInitData();
    // Battle mode places no vehicles here. A failed placing is logged, yet the entry still
    // finishes, so entering_ does not stay set.
    if (!Mode(GameMode::对战模式) && !PlaceRoles())
        Log::Error("ChapterMgr: level ", levelid, " entered without a tank");
    entering_ = false;
    GamePanel::OpenPanel();
}

void ChapterMgr::SetInitData() {
    if (Data* d = Data::self) {
        d->ClearFlagMonsterDir();
        d->isGameOver = d->isGameWin = d->isAttackMode = false;
        // What an earlier level left goes; enemies that woke with the new scene stay on the lists.
        const int scene = SceneManager::GetActiveScene().handle;
        for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            std::erase_if(*list, [scene](const Ref<Biont>& b) {
                // Null, dead, inactive and foreign-scene entries all go, so the lists start with
                // live enemies of this level.
                return !b || b->isDead || !b->gameObject().activeInHierarchy() || b->gameObject().scene() != scene;
            });
        d->curAttakEnemyNum = 0.f;
        d->curAttackBossNum = 0.f;
    }
    if (UiMgr::self) UiMgr::self->IsPlayerInSkill = false;
    CurResucedEnemyWaveNum = 0;
    CurResucedEnemyNum = 0;
    GameStart = false;
    // tempEnemyComboTm may keep a leftover value; with the count at 0 the first kill starts a
    // combo either way.
    CurEnemyComboNum = 0;
    // In other chapter types CurLimitTm keeps its old value, which RunLimitTime does not read
    // there.
    if (const ChapterContrl* c = CurChapter(); c && c->chapterType == ChapterTargetType::Limit_Time)
        CurLimitTm = c->limitTime;
}

bool ChapterMgr::PlaceRoles() {
    Data* d = Data::self;
    GamePlayers* roles = GamePlayers::self;
    GameObject* start = GameObject::Find("StartPoint");
    if (!d || !roles || !start) {
        Log::Error("ChapterMgr: cannot place the tank (",
                   !d       ? "no Data"
                   : !roles ? "no GamePlayers"
                            : "no StartPoint",
                   ")");
        return false;
    }
    const Vector3 at = start->transform().position();
    const int i = d->curPlayerI;
    // The index comes from Data and is checked against the list, and the slot itself may be empty.
    if (i < 0 || i >= static_cast<int>(roles->players.size()) || !roles->players[static_cast<size_t>(i)]) {
        Log::Error("ChapterMgr: GamePlayers has no tank template for role ", i);
        return false;
    }
    GameObject* tank =
        GameObject::Instantiate(*roles->players[static_cast<size_t>(i)].get(), at, Quaternion::identity());
    if (!tank) return false;
    if (Player* p = tank->GetComponent<Player>()) p->IsShiYong = false;
    if (CameraMgr::self) CameraMgr::self->SetFollowTarget(&tank->transform());
    // The plane is optional: without a usable template the result is still true. An empty followCs
    // list passes silently, while a bad index into a filled one is logged.
    const int j = d->curFollowCI;
    if (j >= 0 && j < static_cast<int>(roles->followCs.size()) && roles->followCs[static_cast<size_t>(j)])
        GameObject::Instantiate(*roles->followCs[static_cast<size_t>(j)].get(), at, Quaternion::identity());
    else if (!roles->followCs.empty())
        Log::Error("ChapterMgr: GamePlayers has no plane template for role ", j);
    return true;
}

void ChapterMgr::SetPlayerStart() {
    SetInitData();
    // Unlike goIntoLevel, this path opens no HUD when the tank could not be placed.
    if (PlaceRoles()) GamePanel::OpenPanel();
}

// ---- clocks ----

void ChapterMgr::Update() {
    Data* d = Data::self;
    if (!GameStart || (d && d->isGameOver)) return;
    // The count falls a frame after the window ends. With 0.01 left and a step of 0.02, this frame
    // leaves -0.01 and the next one resets both values. SetEnemyComboNum covers the gap between.
    if (tempEnemyComboTm > 0.f) {
        tempEnemyComboTm -= Tool::deltaTime;
    } else {
        tempEnemyComboTm = 0.f;
        CurEnemyComboNum = 0;
    }
    RunLimitTime();
}

void ChapterMgr::RunLimitTime() {
    if (!Mode(GameMode::普通模式)) return;
    const ChapterContrl* c = CurChapter();
    if (!c || c->chapterType != ChapterTargetType::Limit_Time) return;
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) {
        // The countdown holds during the combining animation and, below, while the combined tank
        // is in one of its skill states.
        if (m->beCombinaAni) return;
        if (m->BeCombinationIng() && Player::self) {
            const auto s = Player::self->curStateType;
            if (s == Player::StateEnum::Skill || s == Player::StateEnum::SkillPre || s == Player::StateEnum::SkillEnd)
                return;
        }
    }
    GamePanel* hud = GamePanel::self;
    // With 0.01 left and a step of 0.02 the time becomes -0.01 and the outcome is decided in the
    // same frame. Without a HUD the time keeps falling below zero and no outcome is reached until
    // a HUD exists.
    if (CurLimitTm > 0.f || !hud) CurLimitTm -= Tool::deltaTime;
    if (CurLimitTm > 0.f || !hud) return;
    // A vehicle that does not exist counts as down, so the win needs both tank and plane alive.
    const bool tankDown = !Player::self || Player::self->isDead;
    const bool planeDown = !FollowC::self || FollowC::self->isDead;
    if (tankDown || planeDown) {
        PanelGameRelive::OpenPanel();
        return;
    }
    if (Data::self) Data::self->isGameWin = true;
    hud->showGameWin();
}

// ---- defeat combo ----

void ChapterMgr::SetEnemyComboNum() {
    // Counted before the combo test below, so a kill that joins no combo still adds to the level
    // total.
    ++CurResucedEnemyNum;
    Data* d = Data::self;
    if (d && d->selectChapterI == 0 && d->curGameMode == GameMode::普通模式 && CurResucedEnemyNum == 4)
        PanelTeach::OpenPanel(TeachEnum::Teach_SaveAnimal1, nullptr, d->selectChapterI);
    // A kill after the window ran out, before the next frame's reset, is no part of a combo.
    if (tempEnemyComboTm <= 0.f && CurEnemyComboNum != 0) return;
    ++CurEnemyComboNum;
    // Refills the window to its full length; time left from the previous kill is not added.
    tempEnemyComboTm = ComboEnemyConfigues.ComboEnemyIntervalTm;
    ShowCombo(CurEnemyComboNum);
}

int ChapterMgr::ComboStepFor(int n) const {
    const auto& steps = ComboEnemyConfigues.ComboEnemyConf;
    if (steps.empty()) return -1;
    const int L = static_cast<int>(steps.size());
    // Relies on the steps being in rising ComboNum, so that the last one is the highest.
    const int last = steps.back().ComboNum;
    if (n <= last) {
        for (int i = 0; i < L; ++i)
            if (steps[static_cast<size_t>(i)].ComboNum == n) return i;
        return -1;
    }
    const int every = ComboEnemyConfigues.MaxComboIntervalAdd;
    // A zero or negative interval turns the repeats off and also keeps the remainder from dividing
    // by zero.
    if (every <= 0 || (n - last) % every != 0) return -1;
    // With the last step at 20 and an interval of 5, n = 25 gives q = 1 and the step before last,
    // n = 30 gives q = 2 and the last, and n = 27 gives none. A single-step table repeats that
    // step.
    const int q = (n - last) / every;
    return (q % 2 == 1 && L >= 2) ? L - 2 : L - 1;
}

void ChapterMgr::ShowCombo(int n) {
    const int i = ComboStepFor(n);
    if (i < 0 || !GamePanel::self) return;
    const auto& step = ComboEnemyConfigues.ComboEnemyConf[static_cast<size_t>(i)];
    GamePanel::self->showHitAni(step.hitAniType, step.audioclip_Combo);
}

// ---- rewards ----

int ChapterMgr::getChapterRewardCoins(int chapterI) const {
    const long long c = chapterI;
    // With chapterI 3, base coins 100, add 10, min 5 and max 8: tri is 30, base 130, low 145 and
    // high 167, so the reward is 145 to 166. The sums are 64-bit, so large settings are clamped in
    // Draw rather than wrapped.
    const long long tri = c * (c - 1) * chapterCoinsAddNum / 2;
    const long long base = static_cast<long long>(chapterRewardBaseCoins) + tri;
    const long long low = base + static_cast<long long>(minRewardCoinsRange) * std::max<long long>(c, 1);
    const long long high = base + minRewardCoinsRange + static_cast<long long>(maxRewardCoinsRange) * (c + 1);
    return Draw(low, high);
}

int ChapterMgr::getChapterRewardDiamond(int chapterI) const {
    const int firstClear = Data::self ? Data::self->savePassChapterI + 1 : 0;
    for (const ChapterRewardDiamond& row : chapterRewardDiamond) {
        if (row.chapterI != chapterI + 1) continue;
        // The chapter just after the last one passed pays without a roll.
        if (chapterI == firstClear) return row.rewardNum;
        // A percent of 30 pays on draws of 1 to 29. A failed roll moves on, so a further row for
        // the same chapter gets its own roll.
        if (Random::Range(1, 100) < row.percent) return row.rewardNum;
    }
    return 0;
}

GameItem ChapterMgr::getChapterRewardDebris(int chapterI) const {
    GameItem item;
    for (const ChapterRewardDebris& row : chapterRewardDebris) {
        if (row.chapterI != chapterI + 1) continue;
        item.itemType = row.debrisType;
        // The first matching row decides. A range of 2 to 5 gives 2, 3 or 4; with no row the item
        // stays at its default, zero coins.
        item.itemNum = Draw(row.minDebris, row.maxDebris);
        break;
    }
    return item;
}

// ---- effects, speech and the fly section ----

void ChapterMgr::SwitchPlayer(int playerI) {
    Data* d = Data::self;
    if (!Player::self || !d || !d->objectPool || !NewPlayerEffect) return;
    GameObject* crate =
        d->objectPool->SetSpawn(NewPlayerEffect, Player::self->transform().position() + Vector3(0.f, 30.f, 0.f));
    // Written after the spawn, so a crate handed out again by the pool carries this call's role.
    if (CreatNewPlayer* c = crate ? crate->GetComponent<CreatNewPlayer>() : nullptr) c->lendPlayerI = playerI;
}

void ChapterMgr::ShowDialogue(RoleType type, Vector3 pos) {
    ++dialoguesShown;
    Data* d = Data::self;
    CommonObj* common = CommonObj::self;
    GameObject* bubble =
        d && d->uiPool && common && common->PlayerDialogue ? d->uiPool->SetSpawn(common->PlayerDialogue, pos) : nullptr;
    if (Conversation* c = bubble ? bubble->GetComponent<Conversation>() : nullptr) {
        // From here the bubble has charge of the line, so the fallback timer below is not started.
        c->conversation(type, pos);
        return;
    }
    // No bubble to show: the line's turn still ends, so the opening goes on.
    if (bubble) bubble->SetActive(false);
    StartRoutine(DialogueEnds(dialogueSpeakTm));
}

Routine ChapterMgr::DialogueEnds(float seconds) {
    co_await WaitSeconds{seconds};
    // Player::self is read after the wait, since the tank may have gone or been replaced
    // meanwhile.
    if (Player::self) Player::self->isCanShowDialogue = true;
}

void ChapterMgr::ShowFlyShootModel() {
    GameObject* obj = GameObject::Find("FlyShootModel");
    FlyShootModel* fly = obj ? obj->GetComponent<FlyShootModel>() : nullptr;
    // The section waits switched off until it starts, where the name search cannot see it.
    if (!fly)
        if (Engine* e = Engine::Current())
            for (GameObject* g : e->AllObjects())
                if (g->name() == "FlyShootModel" && (fly = g->GetComponent<FlyShootModel>())) break;
    if (!fly) {
        Log::Error("当前场景中么有飞行模式，请检查");
        return;
    }
    // The search may have found the section inactive, so it is switched on before it gets its
    // start state.
    fly->gameObject().SetActive(true);
    fly->SetFlyModel(FlyModelState::Fly_Start);
}
