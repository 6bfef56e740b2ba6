/*
 * Runs one room's fight as a set of flags that Update reads each frame. Entering the trigger calls
 * StartSpawnEnemy, whose delayed callback sets isModeStart; Update then goes through
 * createEnemyWithWaves to CreatEnemy, which makes one creation or one wave step per call, until
 * isSpawnOver. The live counters in Data are shared with the enemies and gate the pace, the end of
 * a wave and the end of the room. Created actors go through Track, and SettleGoneEnemies gives
 * back the counts of those that left without dying.
 */
#include "game/enemies/EnemyCreat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collider.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/Boss0_1.h"
#include "game/enemies/BossFly.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

namespace {

// More live ordinary enemies than this and the room holds its next creation.
constexpr float kMaxLiveEnemies = 20.f;
// The doors bound the camera this far outside themselves.
constexpr float kDoorMargin = 5.f;
constexpr float kCameraMoveTime = 0.5f;
constexpr float kBossBannerTime = 2.5f;

bool Mode(GameMode m) {
    return Data::self && Data::self->curGameMode == m;
}

// Null when a manager is missing or the index is out of range, so callers test the result first.
const ChapterMgr::ChapterContrl* SelectedChapter() {
    ChapterMgr* c = ChapterMgr::self;
    Data* d = Data::self;
    if (!c || !d || d->selectChapterI < 0 || d->selectChapterI >= static_cast<int>(c->chaptersCtrl.size()))
        return nullptr;
    return &c->chaptersCtrl[d->selectChapterI];
}

bool ChapterIs(ChapterTargetType type) {
    const ChapterMgr::ChapterContrl* c = SelectedChapter();
    return c && c->chapterType == type;
}

// Also drops expired references in passing, so a call with null still removes actors that were
// already destroyed.
void LeaveLiveLists(Biont* b) {
    Data* d = Data::self;
    if (!d) return;
    for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
        std::erase_if(*list, [b](const Ref<Biont>& r) { return !r || r.get() == b; });
}

// A two-part enemy (a balloon carrying a ground monster) acts through its enabled part; that part's own death
// accounting is the one that ran, whichever component the spawner holds.
Biont* ActingPart(Biont* b) {
    if (!b || b->enabled()) return b;
    for (Biont* part : b->gameObject().GetComponents<Biont>())
        if (part->enabled()) return part;
    // With no enabled part the given one is returned, so a non-null argument never yields null.
    return b;
}

} // namespace

bool EnemyCreat::IsGone(const Biont* b) {
    return !b || b->isDead || !b->gameObject().activeInHierarchy();
}

// Keeps the doors' initial state for RestoreDoors, before the room first shows or hides them. A
// missing door is recorded as hidden.
void EnemyCreat::Awake() {
    recordDoor0 = DoorTFs.size() > 0 && DoorTFs[0] && DoorTFs[0]->gameObject().activeSelf();
    recordDoor1 = DoorTFs.size() > 1 && DoorTFs[1] && DoorTFs[1]->gameObject().activeSelf();
}

// The wave position restarts on every enable, but the start and over flags are cleared only in the
// mode tested below. In other modes a finished room stays finished when it is enabled again.
void EnemyCreat::OnEnable() {
    ishaveSpecialBiont = false;
    CurWaveI = 0;
    CurBiontCreatI = 0;
    isDeadCreat = false;
    if (Mode(GameMode::无尽模式)) {
        isModeOver = false;
        isSpawnOver = false;
        isModeStart = false;
    }
    RestoreDoors();
}

void EnemyCreat::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    if (!d || isModeStart || other.gameObject().layer() != d->playerLayer) return;
    StartSpawnEnemy();
    d->isAttackMode = true;
    if (ChapterMgr::self) ChapterMgr::self->CurEnemyCreatType = enemyCreateType;
}

void EnemyCreat::StartSpawnEnemy() {
    Ref<EnemyCreat> me(this);
    Tool::SetCoroutine(
        this,
        [me] {
            // The room may be destroyed during the delay; the callback holds a Ref, not a bare
            // this, and stops when it is empty.
            EnemyCreat* r = me.get();
            if (!r) return;
            // The shown number counts from one: CurWaveI 0 gives 1. It is set first because
            // ShowEnemyWaves reads it.
            if (ChapterMgr::self) ChapterMgr::self->CurResucedEnemyWaveNum = r->CurWaveI + 1;
            r->ShowEnemyWaves();
            r->isModeStart = true;
        },
        FirstEnemyCreatTm, false);
    // An empty reference counts as gone, so WaitTime can run down before the first wave has a last
    // enemy.
    LastBiontOfWave = nullptr;
    if (CameraMgr* cam = CameraMgr::self) {
        const Vector3 s = DoorTFs.size() > 0 && DoorTFs[0] ? DoorTFs[0]->position() : transform().position();
        const Vector3 e = DoorTFs.size() > 1 && DoorTFs[1] ? DoorTFs[1]->position() : transform().position();
        // Doors at z 10 and 50 bound the camera at 5 and 55. A missing door is replaced by the
        // room's own position.
        cam->SetDoor(false, s - Vector3(0.f, 0.f, kDoorMargin), e + Vector3(0.f, 0.f, kDoorMargin));
        if (enemyCreateType == EnemyCreatType::Lock)
            cam->SetCameraMove(false, cam->Orideepth, cam->Oriheigh, 0.f, kCameraMoveTime);
    }
    SetDoorsActive(true);
}

void EnemyCreat::Update() {
    // Runs before the start and over tests, so counts are given back even when the room is idle,
    // and before the counters are read below.
    SettleGoneEnemies();
    if (!isModeStart || isModeOver) return;
    Data* d = Data::self;
    // The limit is inclusive: at 19 live enemies the room goes on, at 20 it waits.
    if (!d || d->isGameOver || d->isGameWin || d->curAttakEnemyNum >= kMaxLiveEnemies) return;
    Player* tank = Player::self;
    if (!tank || tank->isDead || !FollowC::self || FollowC::self->isDead) return;

    if (!isSpawnOver) {
        // isCreatingBoss is set before the entrance banner and isCreatBoss after it, so the zero
        // boss count during the banner does not pass for a dead boss. Moving the index past the
        // last wave skips whatever waves remain.
        if (isCreatingBoss && isCreatBoss && d->curAttackBossNum <= 0.f) {
            isCreatingBoss = false;
            isCreatBoss = false;
            CurWaveI = static_cast<int>(EnemyWaves.size());
        }
        createEnemyWithWaves();
        d->isAttackMode = true;
    }
    if (!isSpawnOver || d->curAttackBossNum > 0.f || d->curAttakEnemyNum > 0.f) return;
    using S = Player::StateEnum;
    // A cleared room stays open-ended while the tank is in one of its skill states; the test is
    // repeated each frame.
    const S st = tank->curStateType;
    if (st == S::Skill || st == S::SkillPre || st == S::SkillEnd) return;

    if (!isEndAttackRoom) {
        // In such a chapter, clearing a room that is not the last neither hides its doors nor
        // marks it over here.
        if (ChapterIs(ChapterTargetType::Limit_Time)) return;
        StartSetPlayerCanControl();
        isModeOver = true;
        return;
    }
    // isModeOver is still false, so the win is only put off and tried again next frame.
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance(); m && m->beCombinaAni) return;
    if (!Mode(GameMode::无尽模式)) {
        // Set before StartSetPlayerCanControl, which leaves a Lock room's camera movement alone
        // once the game is won.
        d->isGameWin = true;
        if (GamePanel::self) GamePanel::self->showGameWin();
        StartSetPlayerCanControl();
        // Nothing more to do here; the level is won.
        isModeOver = true;
        return;
    }
    if (EndLessModeMgr* e = EndLessModeMgr::Instance()) {
        Transform* p = transform().parent();
        Transform* road = p ? p->parent() : nullptr;
        e->SetMissionOver(road ? &road->gameObject() : nullptr);
    }
    // Clearing isModeStart lets the trigger start the room again, while isModeOver keeps Update
    // idle until OnEnable clears it. The room therefore has to be enabled again before its next
    // fight.
    ishaveSpecialBiont = false;
    isSpawnOver = false;
    isModeStart = false;
    isModeOver = true;
    CurWaveI = 0;
    CurBiontCreatI = 0;
    isDeadCreat = false;
    RestoreDoors();
    d->isEndLessReward = true;
    if (GamePanel::self) GamePanel::self->showGameWin();
    StartSetPlayerCanControl();
    if (CameraMgr::self) CameraMgr::self->SetCameraMove(true, 0.f, 0.f, 0.f, kCameraMoveTime);
}

void EnemyCreat::createEnemyWithWaves() {
    // After a wave's last entry the timer stands still until that enemy is gone; otherwise it runs
    // each call. A NextTime of 1 at 0.25 seconds per frame allows the next creation on the fourth
    // call.
    if (IsGone(LastBiontOfWave.get())) WaitTime -= Tool::deltaTime;
    if (isDeadCreat && IsGone(deadCreatBiont.get())) {
        isDeadCreat = false;
        deadCreatBiont = nullptr;
    }
    if (WaitTime <= 0.f && !isDeadCreat) CreatEnemy();
}

void EnemyCreat::CreatEnemy() {
    Data* d = Data::self;
    if (!d) return;
    const int waves = static_cast<int>(EnemyWaves.size());
    if (CurWaveI < 0 || CurWaveI >= waves) {
        // Past the last wave, spawning counts as over only when no enemy or boss is alive.
        if (d->curAttakEnemyNum <= 0.f && d->curAttackBossNum <= 0.f) isSpawnOver = true;
        return;
    }
    Wave& w = EnemyWaves[CurWaveI];
    // The entrance starts once; while isCreatingBoss is set, later calls go on to this wave's
    // ordinary entries.
    if (!w.BossEnemys.empty() && !isCreatingBoss) {
        StartRoutine(StartSetBoss(w.BossEnemys));
        return;
    }
    if (CurBiontCreatI < static_cast<int>(w.Enemys.size())) {
        const int index = CurBiontCreatI;
        const EnemyClass& e = w.Enemys[index];
        const Vector3 player = PlayerPos();
        CameraMgr* cam = CameraMgr::self;
        const float area = cam ? cam->TheCameraZArea : 0.f;
        Vector3 at;
        if (enemyCreateType == EnemyCreatType::Freedom) {
            // With the tank at z 100, a view area of 20 and a factor of 1.5, the enemy appears at
            // z 130, one unit above the tank.
            at = player + Vector3(0.f, 1.f, area * e.CreatPositionOfView);
        } else {
            const auto corners = cam ? cam->getCornersPos() : std::array<Vector3, 4>{player, player, player, player};
            // With view edges at z 90 and 110, an area of 20 and a factor of 0.5, IsLeft gives 80
            // and otherwise 120. Without a camera both come out at the tank's own z.
            const float z =
                e.IsLeft ? corners[0].z - area * e.CreatPositionOfView : corners[1].z + area * e.CreatPositionOfView;
            at = Vector3(player.x, player.y + 1.f, z);
        }
        Biont* b = nullptr;
        Pool* pool = d->objectPool.get();
        if (!pool) {
            Log::Error("EnemyCreat ", gameObject().name(), ": no world pool, wave ", CurWaveI, " entry ", index,
                       " is skipped");
        } else {
            // Read before the spawn, because Track compares them with the counters afterwards to
            // learn what this actor added.
            const float enemies = d->curAttakEnemyNum, bosses = d->curAttackBossNum;
            GameObject* go = pool->SetSpawn(e.Obj, at, Quaternion::identity(), nullptr, true);
            if (!go)
                Log::Error("EnemyCreat ", gameObject().name(), ": wave ", CurWaveI, " entry ", index,
                           " has no template (Obj \"", e.Obj.path(), "\"); skipped");
            else if (!(b = Track(go, enemies, bosses)))
                Log::Error("EnemyCreat ", gameObject().name(), ": template \"", e.Obj.path(), "\" of wave ", CurWaveI,
                           " entry ", index, " has no Biont");
        }
        // A failed creation never becomes the key enemy, as the wave would then wait for nothing
        // real. Its entry still uses up its turn and its NextTime, so the wave moves on.
        if (e.isSpecialEnemy && b) {
            specialBiont = b;
            ishaveSpecialBiont = true;
        }
        if (b)
            if (BossFly* f = b->gameObject().GetComponent<BossFly>()) f->SetBossFlyInSky(false);
        if (e.isDeadCreat && b) {
            // No extra delay is left over: the next creation can follow as soon as this enemy is
            // gone.
            WaitTime = 0.f;
            isDeadCreat = true;
            deadCreatBiont = b;
        } else {
            isDeadCreat = false;
            WaitTime = e.NextTime;
        }
        ++CurBiontCreatI;
        if (CurBiontCreatI == static_cast<int>(w.Enemys.size())) LastBiontOfWave = b;
        return;
    }

    bool finished = false;
    // With a key enemy only its death counts, so the next wave may start while ordinary enemies
    // still live. Without one, the wave ends when the enemy counter reaches zero.
    if (ishaveSpecialBiont) {
        if (IsGone(specialBiont.get())) {
            CurBiontCreatI = 0;
            ishaveSpecialBiont = false;
            finished = true;
        }
    } else if (d->curAttakEnemyNum <= 0.f) {
        CurBiontCreatI = 0;
        finished = true;
    }
    if (finished) {
        // In a room of three waves without a boss, the index goes from 2 to 3, nothing new is
        // shown, and the next call takes the branch for finished waves.
        ++CurWaveI;
        if (ChapterMgr::self) ++ChapterMgr::self->CurResucedEnemyWaveNum;
        if (CurWaveI < waves) ShowEnemyWaves();
    }
    // While the boss lives the room's waves come round again.
    if (isCreatingBoss) CurWaveI = 0;
}

// The list is taken by value so that the coroutine keeps its own copy across the wait, whatever
// happens to the caller's wave.
Routine EnemyCreat::StartSetBoss(std::vector<BossClass> bosses) {
    if (Player::self) Player::self->IsDisControl = true;
    // The boss's own entrance gives the companion tank back.
    if (FollowT* companion = FollowT::self) companion->setisstandby(true);
    if (GamePanel::self) GamePanel::self->SetShowBossCome();
    if (UiMgr::self && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->BossBgAudio);
    isCreatingBoss = true;
    co_await WaitSeconds{kBossBannerTime};

    Data* d = Data::self;
    if (!d || bosses.empty()) co_return;
    d->beEndLessBoss = true;
    const BossClass& boss = bosses.front();
    Vector3 at;
    CameraMgr* cam = CameraMgr::self;
    if (enemyCreateType == EnemyCreatType::Lock && boss.enemyCreatPosition) {
        at = boss.enemyCreatPosition->position();
    } else {
        if (enemyCreateType == EnemyCreatType::Lock)
            Log::Error("EnemyCreat ", gameObject().name(), ": the boss of wave ", CurWaveI,
                       " has no enemyCreatPosition; placed ahead of the tank");
        at = PlayerPos() + Vector3(0.f, enemyCreatHigh, cam ? cam->TheCameraZArea : 0.f);
    }
    Pool* pool = d->objectPool.get();
    GameObject* go = pool ? pool->SetSpawn(boss.Obj, at, Quaternion::identity(), nullptr, false) : nullptr;
    if (!go) {
        // Without its boss the wave would hold the room for ever.
        Log::Error("EnemyCreat ", gameObject().name(), ": the boss of wave ", CurWaveI, " cannot be created (Obj \"",
                   boss.Obj.path(), "\")");
        // With the boss counter at zero, this makes Update treat the boss as beaten and jump past
        // the remaining waves, so the room can end.
        isCreatBoss = true;
        SetDoorsActive(false);
        co_return;
    }
    // Read between the spawn and SetActive, so that what the boss adds on being enabled shows up
    // as a difference in Track.
    const float enemies = d->curAttakEnemyNum, bosses0 = d->curAttackBossNum;
    go->SetActive(true);
    // Counted by hand, and before Track, so that the entry records it and can give it back.
    if (go->GetComponent<Boss0_1>()) d->curAttackBossNum += 1.f;
    if (Biont* b = Track(go, enemies, bosses0))
        if (BossFly* f = b->gameObject().GetComponent<BossFly>()) f->SetBossFlyInSky(false);
    isCreatBoss = true;
    SetDoorsActive(false);
}

void EnemyCreat::ShowEnemyWaves() {
    GamePanel* hud = GamePanel::self;
    ChapterMgr* c = ChapterMgr::self;
    if (!hud || !c) return;
    // The total comes from the chapter in the first case and from this room's own wave list in the
    // second; other combinations show nothing.
    if (Mode(GameMode::普通模式)) {
        if (const ChapterMgr::ChapterContrl* ch = SelectedChapter();
            ch && ch->chapterType == ChapterTargetType::Resuce_Animal_Mode)
            hud->showAnimalWavesNear(c->CurResucedEnemyWaveNum, ch->resuceAnimalModeNums);
    } else if (Mode(GameMode::无尽模式) && enemyCreateType == EnemyCreatType::Lock) {
        hud->showAnimalWavesNear(c->CurResucedEnemyWaveNum, static_cast<int>(EnemyWaves.size()));
    }
}

void EnemyCreat::StartSetPlayerCanControl() {
    Data* d = Data::self;
    CameraMgr* cam = CameraMgr::self;
    if (d && !d->isGameWin && enemyCreateType == EnemyCreatType::Lock && cam)
        cam->SetCameraMove(true, 0.f, 0.f, 0.f, kCameraMoveTime);
    if (Player::self) Player::self->SetRotation(true);
    if (d) d->isAttackMode = false;
    SetDoorsActive(false);
    if (cam) cam->SetDoor(true, Vector3::zero(), Vector3::zero());
}

Biont* EnemyCreat::Track(GameObject* go, float enemiesBefore, float bossesBefore) {
    Biont* b = go->GetComponent<Biont>();
    if (!b) return nullptr;
    Data* d = Data::self;
    // If the enemy counter was 3 before and is 4 now, this actor is marked as counted. Without
    // Data nothing is marked.
    Spawned s{b, d && d->curAttakEnemyNum > enemiesBefore, d && d->curAttackBossNum > bossesBefore};
    // A pooled copy shown again while its last life was still tracked keeps what it counted then.
    for (auto it = spawned_.begin(); it != spawned_.end(); ++it) {
        if (it->biont.get() != b) continue;
        s.countedEnemy = s.countedEnemy || it->countedEnemy;
        s.countedBoss = s.countedBoss || it->countedBoss;
        // The old entry is replaced, not joined, so each actor has one entry and its count is
        // given back at most once.
        spawned_.erase(it);
        break;
    }
    spawned_.push_back(s);
    return b;
}

void EnemyCreat::SettleGoneEnemies() {
    Data* d = Data::self;
    // Returning true drops the entry. Actors that died, themselves or through their acting part,
    // go without touching the counters, which would otherwise be lowered twice.
    std::erase_if(spawned_, [d](const Spawned& s) {
        Biont* b = s.biont.get();
        if (b && b->isDead) return true; // its own death accounting runs
        if (b && b->gameObject().activeInHierarchy()) return false;
        if (b && ActingPart(b)->isDead) return true; // e.g. a balloon passed by: it lowered the count itself
        if (d) {
            // Held at zero, since a negative count would let extra enemies in past the limit.
            if (s.countedEnemy) d->curAttakEnemyNum = std::max(0.f, d->curAttakEnemyNum - 1.f);
            if (s.countedBoss) d->curAttackBossNum = std::max(0.f, d->curAttackBossNum - 1.f);
        }
        if (b)
            for (Biont* part : b->gameObject().GetComponents<Biont>())
                LeaveLiveLists(part);
        else
            LeaveLiveLists(nullptr);
        return true;
    });
}

void EnemyCreat::SetDoorsActive(bool show) {
    for (const Ref<Transform>& door : DoorTFs)
        if (door) door->gameObject().SetActive(show);
}

void EnemyCreat::RestoreDoors() {
    if (DoorTFs.size() > 0 && DoorTFs[0]) DoorTFs[0]->gameObject().SetActive(recordDoor0);
    if (DoorTFs.size() > 1 && DoorTFs[1]) DoorTFs[1]->gameObject().SetActive(recordDoor1);
}

// Falls back to the room's own position when there is no tank.
Vector3 EnemyCreat::PlayerPos() const {
    return Player::self ? Player::self->transform().position() : transform().position();
}
