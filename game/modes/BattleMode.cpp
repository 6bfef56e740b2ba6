/*
 * Steps a PK duel through 等待, 进场, 倒计时, 战斗, 结算 and finally NULL_, with one case of Update for each
 * step that has work to do. Awake builds the fighters and the judge from the shared tables, and
 * OnEnable then initialises the fighters and enters 等待, so it relies on Awake having run. Timers
 * and be... flags carry progress between frames; SetStartPKReady, SetEndPK and SetRestart are the
 * entry points by which other objects push the duel on. CheckBattleSuccess decides the winner in
 * Data::isGameWin, and 结算 holds the result back until the closing animations or the revive choice
 * are done.
 */
#include "game/modes/BattleMode.h"

#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/modes/BattleJudge.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/modes/PkDownCountAni.h"
#include "game/player/FaceAni.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

using namespace eng;

BattleMode* BattleMode::mInstance = nullptr;
// A reference to mInstance, not a second pointer: setting or clearing either name changes both.
BattleMode*& BattleMode::self = BattleMode::mInstance;

namespace {

using State = BattleObject::BattleObjState;

// Null while there is no game panel or it has no battle panel. Callers treat that as "nothing to
// wait for", so a duel without a HUD still runs to its end.
PanelBattlePlay* Hud() {
    GamePanel* g = GamePanel::self;
    return g ? g->battlePanel.get() : nullptr;
}

PkDownCountAni* Countdown() {
    PanelBattlePlay* p = Hud();
    return p ? p->downCountAni.get() : nullptr;
}

// A missing sound manager or an unset clip is silently skipped, so callers need not test for
// either.
void PlayEffect(const AssetRef<AudioClip>& clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && clip) s->SetPlayEffectAC(clip);
}

// The upper bound of the draw is exclusive: three clips give index 0, 1 or 2. The empty test must
// come first, as there would be no element to index.
void PlayAny(const std::vector<AssetRef<AudioClip>>& clips) {
    if (clips.empty()) return;
    PlayEffect(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

// An index outside the list gives null instead of failing; CreateBattleObj then places the tank at
// the controller's own position.
Transform* PointOf(const std::vector<Ref<Transform>>& points, int i) {
    if (i >= 0 && i < static_cast<int>(points.size())) return points[static_cast<size_t>(i)].get();
    return nullptr;
}

} // namespace

// Logging does not stop the call: with no controller alive the result is null, and the caller has
// to test it.
BattleMode* BattleMode::Instance() {
    if (!mInstance) Log::Error("mInstance is not Exist");
    return mInstance;
}

// Makes a fighter out of an ordinary tank template: the copy's Player component is switched off
// and a BattleObject is added to take over. Returns null when the index is out of range, the
// template is unset or cannot be loaded, or the copy fails; Awake then leaves that side empty and
// the rest of the class copes with it.
BattleObject* BattleMode::CreateBattleObj(int roleI, Transform* point) {
    const GamePlayers* roles = GamePlayers::self;
    if (!roles || roleI < 0 || roleI >= static_cast<int>(roles->players.size()) ||
        !roles->players[static_cast<size_t>(roleI)]) {
        Log::Error("BattleMode: no tank template for index ", roleI);
        return nullptr;
    }
    const Prefab* tpl = roles->players[static_cast<size_t>(roleI)].get();
    if (!tpl) {
        Log::Error("BattleMode: the tank template of index ", roleI, " cannot be loaded");
        return nullptr;
    }
    // A copy's own tank logic wakes and claims the current tank; the duel has none.
    Player* before = Player::self;
    const Vector3 pos = point ? point->position() : transform().position();
    const Quaternion rot = point ? point->rotation() : Quaternion::identity();
    GameObject* go = GameObject::Instantiate(*tpl, pos, rot);
    if (!go) return nullptr;
    go->SetActive(true);
    if (point) go->transform().SetLocalScale(point->lossyScale());
    // Player::self is put back only if this copy took it, so a tank that was current before the
    // duel stays current after both fighters are made.
    if (Player* p = go->GetComponent<Player>()) {
        p->SetEnabled(false);
        if (Player::self == p) Player::self = before;
    }
    auto* fighter = go->AddComponent<BattleObject>();
    if (fighter) fighter->roleI = roleI;
    return fighter;
}

// One index picks both the template and the start point: role 2 uses players[2] and the point at
// position 2 of its side's list. bePlayer and the two fighter references must be set here, because
// OnEnable calls Init on them.
void BattleMode::Awake() {
    mInstance = this;
    Data* d = Data::self;
    BattleModeManager* mgr = BattleModeManager::mInstance;
    const int me = d ? d->curPlayerI : 0;
    if (BattleObject* p = CreateBattleObj(me, PointOf(playerPoint, me))) {
        p->bePlayer = true;
        battlePlayer = p;
    }
    // The rival comes from the manager's mRivalData, filled by GetRival or read back from the
    // store. Without it the duel goes on against tank 0.
    int rivalI = 0;
    if (mgr && mgr->mRivalData)
        rivalI = mgr->mRivalData->roleI;
    else
        Log::Error("BattleMode: no rival was chosen; tank ", rivalI, " stands in");
    if (BattleObject* r = CreateBattleObj(rivalI, PointOf(rivalPoint, rivalI))) {
        r->bePlayer = false;
        battleRival = r;
    }

    const GamePlayers* roles = GamePlayers::self;
    // The judge is optional. If the template, the pool or the component is missing, battleJudge
    // stays empty and Update starts the fight without a flag.
    if (roles && roles->battleJudge && d && d->objectPool) {
        Transform* at = judgePoint.get();
        if (GameObject* j = d->objectPool->SetSpawn(roles->battleJudge, at ? at->position() : Vector3::zero(),
                                                    at ? at->rotation() : Quaternion::identity())) {
            battleJudge = j->GetComponent<BattleJudge>();
            if (BattleJudge* judge = battleJudge.get()) judge->SetState(BattleJudgeState::待机);
        }
    }

    beBattleTimeOver = beLastOverTimeAni = false;
    beRelivePlayer = beUnRelivePlayer = false;
    beTeach = false;
    // Counts one PK entry for each controller that wakes; InitManager sets the count back to 0 on
    // a new day.
    ++BattleModeManager::enterPKNum;
    PlayerPrefs::SetInt("enterPKNum", BattleModeManager::enterPKNum);
    if (UiMgr* ui = UiMgr::self) ui->SetAdjustScene(&adjustSceneTFs);
}

// Init runs on both fighters before the mode is set, so 等待 starts with prepared tanks. The
// remembered hit points start at 0, which shapes the first comparison in UpdateShowFace.
void BattleMode::OnEnable() {
    if (BattleObject* p = battlePlayer.get()) p->Init();
    if (BattleObject* r = battleRival.get()) r->Init();
    curBattleStartWaiteTM = curBattleDownTime = curBattleTime = 0.f;
    curAttackFaceTime = 0.f;
    lastPlayerHp = lastRivalHp = 0.f;
    beBattleDownTime = beRelivePlayer = beStartPKReady = beEndPK = false;
    SetBattleModeState(BattleModeEnum::等待);
}

// Clears the pointer only if it is still this object, so a controller that has already taken over
// is not lost.
void BattleMode::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Only 战斗 is passed on to the tanks here. For the other modes the caller sets the tanks' states
// itself, as Update does for 进场 and CheckBattleSuccess does at the end.
void BattleMode::SetBattleModeState(BattleModeEnum modeEnum) {
    curBattleModeEnum = modeEnum;
    if (modeEnum == BattleModeEnum::战斗) {
        if (BattleObject* p = battlePlayer.get()) p->SetState(State::对战);
        if (BattleObject* r = battleRival.get()) r->SetState(State::对战);
    }
}

// Prepares a second fight after a revive: the clock goes back to zero, so the whole time limit is
// available again. The mode and the tanks' states are not changed here; beRelivePlayer takes
// effect when Update next finishes 进场.
void BattleMode::SetRestart() {
    curBattleTime = 0.f;
    curBattleDownTime = 0.f;
    beBattleDownTime = false;
    beBattleTimeOver = false;
    beLastOverTimeAni = false;
    beRelivePlayer = true;
    // The closing countdown may already be showing. It is taken off the HUD, and since
    // beLastOverTimeAni is cleared, CheckBattleSuccess can start it again in the new fight.
    if (PkDownCountAni* c = Countdown()) {
        c->HideTransform();
        c->downCountIndex = -1;
        c->gameObject().SetActive(false);
    }
    if (BattleObject* p = battlePlayer.get()) SetFaceShow(p->facePointTF.get(), 3, true);
}

// Only raises a flag and starts the HUD's ready display. The fight itself begins in the 倒计时 case,
// once the HUD reports bePkReadyOver.
void BattleMode::SetStartPKReady() {
    beStartPKReady = true;
    if (PanelBattlePlay* h = Hud()) h->ShowReady();
    if (SoundEffectMgr* s = SoundEffectMgr::self) PlayEffect(s->E_PK_StartAni);
}

// beEndPK lets the success display and its sound start once; OnEnable clears it. For a win by
// knockout, 结算 waits for the HUD's bePkSuccessOver before the result opens.
void BattleMode::SetEndPK() {
    if (beEndPK) return;
    beEndPK = true;
    if (PanelBattlePlay* h = Hud()) h->ShowSuccess();
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && !s->E_Pass_Level.empty()) PlayEffect(s->E_Pass_Level[0]);
}

// Takes a face from the UI pool and hands it the point to show at. In this class beRight is true
// for the player and false for the rival; index is 0 at the roll-in, 1 for the tank that lost
// less, 2 for the one that lost more and 3 after a revive. A missing point, pool or template means
// no face.
void BattleMode::SetFaceShow(Transform* facePointTF, int index, bool beRight) {
    const Data* d = Data::self;
    const CommonObj* common = CommonObj::self;
    if (!facePointTF || !d || !d->uiPool || !common || !common->pkFaceAni) return;
    if (GameObject* g = d->uiPool->SetSpawn(common->pkFaceAni, facePointTF->position()))
        if (FaceAni* f = g->GetComponent<FaceAni>()) f->SetShow(facePointTF, index, beRight);
}

// Halfway between the tanks on z, at the player's height, shifted by kCenterDepth on x. With the
// player at (0, 1, 10) and the rival at z 30 the result is (50, 1, 20). Without a rival the
// player's z is used; without a player the controller's position stands in.
Vector3 BattleMode::GetBattleCenter() const {
    const BattleObject* p = battlePlayer.get();
    const BattleObject* r = battleRival.get();
    const Vector3 a = p ? p->transform().position() : transform().position();
    const Vector3 b = r ? r->transform().position() : a;
    return Vector3(a.x + kCenterDepth, a.y, (a.z + b.z) * 0.5f);
}

// An early return also stops the clocks, since they grow only by the dt added below. The fighters,
// the judge and the manager may each be null, and every case has to allow for that.
void BattleMode::Update() {
    // The match runs only under its HUD: not behind the loading screen, nor while the tutorial is open.
    if (!GamePanel::bePanelActive() || PanelTeach::bePanelActive()) return;
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    BattleObject* player = battlePlayer.get();
    BattleObject* rival = battleRival.get();
    BattleJudge* judge = battleJudge.get();
    const float dt = Time::deltaTime();
    switch (curBattleModeEnum) {
    case BattleModeEnum::等待:
        curBattleStartWaiteTM += dt;
        // Without a manager the wait is 0, so the first frame with a positive dt ends it.
        if (curBattleStartWaiteTM > (mgr ? mgr->battleStartWaiteTime : 0.f)) {
            if (judge) judge->SetState(BattleJudgeState::踱步);
            SetBattleModeState(BattleModeEnum::进场);
            if (SoundEffectMgr* s = SoundEffectMgr::self) PlayAny(s->E_PK_VST_Speak);
            // Both tanks enter State::进场 in the same frame as the mode. The next frame's test
            // takes any other state as "arrived", so a tank started later would be counted too
            // early.
            if (player) player->SetState(State::进场);
            if (rival) rival->SetState(State::进场);
            if (rival) SetFaceShow(rival->facePointTF.get(), 0, false);
            if (player) SetFaceShow(player->facePointTF.get(), 0, true);
        }
        break;
    case BattleModeEnum::进场: {
        const bool playerIn = !player || player->GetState() != State::进场;
        const bool rivalIn = !rival || rival->GetState() != State::进场;
        if (!playerIn || !rivalIn) break;
        // beTeach is cleared only in Awake, so a revive that passes through 进场 again does not
        // reopen the tutorial. This frame still finishes its mode change; the pause applies from
        // the next Update.
        if (!beTeach) {
            beTeach = true;
            const Data* d = Data::self;
            PanelTeach::OpenPanel(TeachEnum::教学_对战点击屏幕, nullptr, d ? d->selectChapterI : 0);
        }
        // A revived player goes straight back to fighting. The flag is used up here, so a later
        // roll-in gets the flag countdown again.
        if (beRelivePlayer) {
            beRelivePlayer = false;
            SetBattleModeState(BattleModeEnum::战斗);
        } else {
            SetBattleModeState(BattleModeEnum::倒计时);
            if (judge) judge->SetState(BattleJudgeState::待机);
            beBattleDownTime = true;
        }
        break;
    }
    case BattleModeEnum::倒计时: {
        // Two stages share this mode: first the timer runs until the flag is waved, then
        // beStartPKReady is awaited. Clearing beBattleDownTime keeps the flag from being waved
        // again each frame.
        if (beBattleDownTime) {
            curBattleDownTime += dt;
            if (curBattleDownTime > (mgr ? mgr->battleDownTime : 0.f)) {
                if (judge) judge->SetState(BattleJudgeState::挥旗);
                beBattleDownTime = false;
                // Without a judge nobody waves the flag: the fight is started as if it had been.
                if (!judge || !judge->gameObject().activeInHierarchy()) SetStartPKReady();
            }
        }
        const PanelBattlePlay* h = Hud();
        if (beStartPKReady && (!h || h->bePkReadyOver)) {
            beStartPKReady = false;
            SetBattleModeState(BattleModeEnum::战斗);
        }
        break;
    }
    case BattleModeEnum::战斗:
        curBattleTime += dt;
        CheckBattleSuccess();
        // CheckBattleSuccess may have just moved the mode to 结算. The second test keeps a tap or a
        // face from acting on a fight that ended this frame.
        if (curBattleModeEnum == BattleModeEnum::战斗) {
            ReadTap();
            UpdateShowFace();
        }
        break;
    case BattleModeEnum::结算: {
        const PkDownCountAni* c = Countdown();
        const PanelBattlePlay* h = Hud();
        const Data* d = Data::self;
        const bool won = d && d->isGameWin;
        // Three endings, each with its own wait: time over waits for the countdown to settle, a
        // knockout win for the dead rival and the HUD's success display, a knockout loss for the
        // dead player and beUnRelivePlayer. Until that flag is set a loss stays in 结算, which
        // leaves room for a revive.
        if (beBattleTimeOver && (!c || c->beSettleOver())) {
            OpenResult();
        } else if (!beBattleTimeOver && won && rival && rival->beOnDead && (!h || h->bePkSuccessOver)) {
            OpenResult();
        } else if (!beBattleTimeOver && !won && player && player->beOnDead && beUnRelivePlayer) {
            OpenResult();
        }
        break;
    }
    default:
        break;
    }
}

void BattleMode::OpenResult() {
    const Data* d = Data::self;
    // The mode changes before the panel opens, so the next Update lands in the default case and
    // cannot open a second result.
    SetBattleModeState(BattleModeEnum::NULL_);
    PanelBattleSettle::OpenPanel(d && d->isGameWin);
}

// The order of the tests sets the priority: time first, then the player's hit points, then the
// rival's. If both tanks reach 0 in the same frame, the player loses.
void BattleMode::CheckBattleSuccess() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    BattleObject* player = battlePlayer.get();
    BattleObject* rival = battleRival.get();
    Data* d = Data::self;
    PkDownCountAni* c = Countdown();
    // With a limit of 60 seconds this fires just after 57, when less than 3 remain. The flag
    // starts the countdown once, and timeUp below depends on it.
    if (!beLastOverTimeAni && (mgr ? mgr->maxBattleTime : 0.f) - curBattleTime < kLastSeconds) {
        beLastOverTimeAni = true;
        if (c) c->SetStartDownCount();
    }
    // Without a countdown on the HUD the clock alone ends the match.
    const bool timeUp =
        beLastOverTimeAni && (c ? c->beDownCountOver() : curBattleTime >= (mgr ? mgr->maxBattleTime : 0.f));
    if (timeUp) {
        // A missing tank counts as 0. The comparison is strict, so equal fractions are a loss for
        // the player.
        const float mine = player ? player->HpFraction() : 0.f;
        const float theirs = rival ? rival->HpFraction() : 0.f;
        if (d) d->isGameWin = mine > theirs;
        beBattleTimeOver = true;
        SetBattleModeState(BattleModeEnum::结算);
    } else if (player && player->curHp <= 0) {
        if (d) d->isGameWin = false;
        // The beaten tank is set to 待机 and the survivor to 对战2; 结算 then waits for the beaten one's
        // beOnDead.
        player->SetState(State::待机);
        if (rival) rival->SetState(State::对战2);
        SetBattleModeState(BattleModeEnum::结算);
    } else if (rival && rival->curHp <= 0) {
        if (d) d->isGameWin = true;
        rival->SetState(State::待机);
        if (player) player->SetState(State::对战2);
        if (SoundEffectMgr* s = SoundEffectMgr::self) PlayEffect(s->E_PK_Success_Speak);
        SetBattleModeState(BattleModeEnum::结算);
    }
}

// One press gives one attack: on Android only the first finger counts, and only in the frame it
// lands; elsewhere the left mouse button stands in.
void BattleMode::ReadTap() {
    BattleObject* player = battlePlayer.get();
    if (!player) return;
    if (Application::platform() == RuntimePlatform::Android) {
        if (Input::touchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            if (t.phase == TouchPhase::Began) player->SetAttackTouch(t.position);
        }
    } else if (Input::GetMouseButtonDown(0)) {
        player->SetAttackTouch(Input::mousePosition());
    }
}

// At each interval the tank that lost less since the last round shows its face at once, and the
// other answers after a delay. Both tanks must exist, as their losses are compared.
void BattleMode::UpdateShowFace() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    BattleObject* player = battlePlayer.get();
    BattleObject* rival = battleRival.get();
    if (!player || !rival) return;
    curAttackFaceTime += Time::deltaTime();
    if (curAttackFaceTime < (mgr ? mgr->attackFaceAniIntervalTime : 0.f)) return;
    const float delay = mgr ? mgr->attackAndHurtFaceAniTime : 0.f;
    // From 100 to 70 against 100 to 90 gives 30 and 10, so the rival shows face 1 and the player
    // face 2. A tie goes to the rival. In the first round the old values are 0, so the losses are
    // negative and the tank with fewer hit points counts as the hurt one.
    const float playerLost = lastPlayerHp - static_cast<float>(player->curHp);
    const float rivalLost = lastRivalHp - static_cast<float>(rival->curHp);
    if (playerLost >= rivalLost) {
        SetFaceShow(rival->facePointTF.get(), 1, false);
        StartRoutine(DelayFace(player, 2, true, delay));
    } else {
        SetFaceShow(player->facePointTF.get(), 1, true);
        StartRoutine(DelayFace(rival, 2, false, delay));
    }
    // The timer and the remembered values move together, so the next losses cover exactly one
    // round.
    curAttackFaceTime = 0.f;
    lastPlayerHp = static_cast<float>(player->curHp);
    lastRivalHp = static_cast<float>(rival->curHp);
}

// The tank is held by Ref and looked up again after the wait, because it may be destroyed in the
// meantime; then no face is shown.
Routine BattleMode::DelayFace(Ref<BattleObject> who, int index, bool beRight, float seconds) {
    co_await WaitSeconds{seconds};
    if (BattleObject* b = who.get()) SetFaceShow(b->facePointTF.get(), index, beRight);
}

// Only the placement fields are registered. The fighters, the judge, the flags and the clocks are
// filled at run time.
void BattleMode::Register(TypeBuilder<BattleMode>& t) {
    t.field("playerPoint", &BattleMode::playerPoint)
        .field("rivalPoint", &BattleMode::rivalPoint)
        .field("judgePoint", &BattleMode::judgePoint)
        .field("adjustSceneTFs", &BattleMode::adjustSceneTFs);
}
