/*
 * Runs one fighter of the duel as a state machine that follows the animator's playback. Init takes
 * the tank, its numbers and its timings from the save or from the manager's rival data, so
 * bePlayer must be set before it. Update then advances the attack clocks and lets CheckAnimaState
 * move the fighter or leave a state when its clip is done. Damage crosses to the other fighter
 * through Opponent and SetDamage, which lowers durability but changes no state. Death comes from
 * the winner, whose 对战2 move puts its opponent into 死亡.
 */
#include "game/modes/BattleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/PanelGameRelive.h"
#include "game/modes/BattleMode.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/Player.h"
#include "game/player/UINumber.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <cmath>

using namespace eng;

const char* const BattleObject::stateName[6] = {"ShowTankCome", "Idle", "Attack", "SpAttack1", "SpAttack2", "Dead"};

namespace {

// An empty reference is skipped, so tanks without a given part need no test at the call.
template <class T> void ShowOf(const Ref<T>& r, bool on) {
    if (T* c = r.get()) c->gameObject().SetActive(on);
}

float Dt() {
    return Time::deltaTime();
}

// False as well when there is no duel object, which keeps attacks and taps off.
bool InFight() {
    const BattleMode* m = BattleMode::mInstance;
    return m && m->curBattleModeEnum == BattleMode::BattleModeEnum::战斗;
}

void PlayEffect(const AssetRef<AudioClip>& clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && clip) s->SetPlayEffectAC(clip);
}

// A random index of a list of `count` that is not `last` unless the list has one entry.
int FreshIndex(int count, int last) {
    if (count <= 0) return -1;
    int i = Random::Range(0, count);
    // With 3 entries and last = 2, a second draw of 2 wraps to 0. With one entry the step lands on
    // the same index again.
    if (i == last) i = (i + 1) % count;
    return i;
}

// Null for an index outside the saved list; the callers then use level 0 and durability 0.
const Data::SavePlayer* SavedTank(int roleI) {
    const Data* d = Data::self;
    if (!d || roleI < 0 || roleI >= static_cast<int>(d->_savePlayers.size())) return nullptr;
    return &d->_savePlayers[static_cast<size_t>(roleI)];
}

// The first object of that name under `root`, itself included, active or not.
Transform* FindDeep(Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (Transform* c : root.children())
        if (Transform* t = FindDeep(*c, name)) return t;
    return nullptr;
}

} // namespace

// Looked up through the duel on each call instead of being stored, so the answer follows the
// fighters the duel holds now.
BattleObject* BattleObject::Opponent() const {
    const BattleMode* m = BattleMode::mInstance;
    if (!m) return nullptr;
    return bePlayer ? m->battleRival.get() : m->battlePlayer.get();
}

void BattleObject::Awake() {
    myTF = &transform();
    if (!myAnimator) myAnimator = gameObject().GetComponentInChildren<Animator>(true);
    // Copied once, so the manager has to exist before this fighter wakes; otherwise the speed
    // stays at its default of 0 and the roll-in stands still.
    if (const BattleModeManager* mgr = BattleModeManager::mInstance) enterSpeed = mgr->battleObjEnterSpeed;
    // The tank is moved by writing its position, so gravity and forces must not act on the body as
    // well.
    if (Rigidbody* rb = gameObject().GetComponent<Rigidbody>()) {
        rb->useGravity = false;
        rb->isKinematic = true;
    }
    Player* p = gameObject().GetComponent<Player>();
    playerBase = p;
    // The special attack's effect sits in the tank's own tree; a scene-wide one serves a tank without.
    Transform* sp = FindDeep(transform(), "pkSpAtt");
    if (!sp)
        if (GameObject* g = GameObject::Find("pkSpAtt")) sp = &g->transform();
    if (sp) {
        pkSpAttack = sp->gameObject().GetComponent<AddAnimaEffect>();
        sp->gameObject().SetActive(false);
    }
    // Without a Player component these fields keep what they hold, such as the default effect time
    // of 0.5.
    if (p) {
        pkNomalEffectPos = p->pkNomalEffectTF;
        pkNomalEffectTime = p->pkNomalEffectTime;
        facePointTF = p->facePoint;
        shadowTF = p->shadowTF;
    }
}

// Both numbers grow linearly with the level: a base damage of 100 with 10 per level gives 130 at
// level 3. An unknown tank index is logged and leaves attack, maxHp and curHp unchanged.
void BattleObject::ComputeNumbers() {
    const Data* d = Data::self;
    const Data::PlayerProperty* prop = d && roleI >= 0 && roleI < static_cast<int>(d->PlayerPropertys.size())
                                           ? &d->PlayerPropertys[static_cast<size_t>(roleI)]
                                           : nullptr;
    if (!prop) {
        Log::Error("BattleObject: no properties for tank ", roleI);
        return;
    }
    attack = prop->BaseDamage + prop->DamageAddWithLevel * roleLevel;
    maxHp = prop->BaseHp + prop->HpAddWithLevel * roleLevel;
    // The saved durability is held within 0..maxHp: 500 saved against a maximum of 300 gives 300,
    // and -5 gives 0. The rival has no save and starts full.
    const Data::SavePlayer* saved = bePlayer ? SavedTank(roleI) : nullptr;
    // The player's tank brings the durability it has left.
    curHp = bePlayer ? (saved ? std::max(0, std::min(saved->Hp, maxHp)) : 0) : maxHp;
}

// The player goes towards smaller z and the rival towards greater z, so the two later roll in
// towards each other. With a distance of 10 a player at z 5 starts from -5. The shift is relative
// to the current place, so a second call moves the tank further out.
void BattleObject::MoveBack() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    const float dis = mgr ? mgr->battleEnterDis : 0.f;
    transform().SetPosition(transform().position() + Vector3(0.f, 0.f, bePlayer ? -dis : dis));
}

float BattleObject::DrawSpecialInterval() const {
    return Random::Range(battleAttackConfig.specialAttackIntervalTimeMin,
                         battleAttackConfig.specialAttackIntervalTimeMax);
}

// The player's tank is the selected one with its saved level, the rival's comes from mRivalData. A
// rival without that data keeps the roleI and roleLevel it already has. The fighter ends up idle
// at its moved-back place, and the roll-in begins when 进场 is set.
void BattleObject::Init() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    if (bePlayer) {
        const Data* d = Data::self;
        roleI = d ? d->curPlayerI : 0;
        const Data::SavePlayer* saved = SavedTank(roleI);
        roleLevel = saved ? saved->level : 0;
    } else if (mgr && mgr->mRivalData) {
        roleI = mgr->mRivalData->roleI;
        roleLevel = mgr->mRivalData->level;
    }
    ComputeNumbers();
    // Must be stored before MoveBack, since it is the line where the roll-in stops. Stored
    // afterwards, the tank would count as arrived at once.
    initPos = transform().position();
    MoveBack();
    if (const GamePlayers* roles = GamePlayers::self; roles && myAnimator)
        if (roleI >= 0 && roleI < static_cast<int>(roles->battleAnimator.size()))
            myAnimator->SetRuntimeAnimatorController(roles->battleAnimator[static_cast<size_t>(roleI)]);
    curAutoAttackIntervalTM = curSelfAttackIntervalTM = curSelfAttackEffectIntervalTM = 0.f;
    specialAttackTM = curAttackAC = 0.f;
    showPlayerSpeakAC = false;
    // Reset here and not in SetRelive, so the extra hit of the first strike is given once per
    // Init, even after a revive.
    beFirstAttack = true;
    beShowRelive = false;
    lastL = -1;
    SetState(BattleObjState::待机);
    beSpecialAttack = true;
    beOnDead = false;
    ShowOf(shadowTF, true);
    // Cleared first so that an index outside the table fights with the default timings and not
    // with those of an earlier tank. The interval drawn below reads this config, so it has to come
    // after.
    battleAttackConfig = {};
    if (mgr && roleI >= 0 && roleI < static_cast<int>(mgr->battleAttackConfig.size()))
        battleAttackConfig = mgr->battleAttackConfig[static_cast<size_t>(roleI)];
    setSpecialAttackInterTM = DrawSpecialInterval();
    ShowHpOnHud();
}

void BattleObject::ShowHpOnHud() const {
    if (GamePanel* hud = GamePanel::self) hud->ShowBattleHp(bePlayer, curHp, maxHp);
}

// The enum value itself is sent to the animator, so the numbers must stay in step with its
// transitions. The switch holds what happens once on entry; work that lasts over frames belongs to
// CheckAnimaState.
void BattleObject::SetState(BattleObjState state) {
    curBattleState = state;
    if (Animator* a = myAnimator.get()) a->SetInteger("StateI", static_cast<int>(state));
    switch (state) {
    case BattleObjState::对战:
        // The fight state is entered again after each special attack, so the flag limits the
        // opening line to one per Init.
        if (bePlayer && !showPlayerSpeakAC) {
            showPlayerSpeakAC = true;
            // Tank indices 0 to 3 use one clip, those from 4 up the other.
            if (SoundEffectMgr* s = SoundEffectMgr::self)
                PlayEffect(roleI < 4 ? s->E_PK_Player2_Speak : s->E_PK_Player1_Speak);
        }
        break;
    case BattleObjState::对战1:
        // Lets the rival's hurt voice sound once in this run of the clip.
        beHurtAC = false;
        if (AddAnimaEffect* e = pkSpAttack.get()) e->SetAddAnima(myAnimator.get(), "SpAttack1");
        break;
    case BattleObjState::死亡:
        // Cleared on each death, so the revive panel can open again for a player that was revived
        // before.
        beShowRelive = false;
        ShowOf(shadowTF, false);
        break;
    default:
        break;
    }
    // The flag survives only within 对战2, so the finishing move strikes once and is ready again
    // after another state.
    if (state != BattleObjState::对战2) beSetDeadAni = false;
}

void BattleObject::Update() {
    ShowHpOnHud();
    // A fighter at 0 durability stops attacking, yet its animation is still followed below so that
    // its death can play out.
    if (InFight() && curHp > 0) {
        AutoAttack();
        CheckSpecialAttack();
    }
    CheckAnimaState();
    if (bePlayer && (curBattleState == BattleObjState::对战 || curBattleState == BattleObjState::对战1))
        UpdateShowPlayerAttackAC();
    // The tap clocks also run outside the fight, so the first tap of a fight may find both waits
    // already over.
    if (bePlayer) {
        curSelfAttackIntervalTM += Dt();
        curSelfAttackEffectIntervalTM += Dt();
    }
}

// Hits follow this clock and not the animation. The clock goes back to 0 and drops the excess, so
// one frame gives at most one hit: at an interval of 1 s, a clock of 1.02 restarts from 0.
void BattleObject::AutoAttack() {
    curAutoAttackIntervalTM += Dt();
    if (!(curAutoAttackIntervalTM > battleAttackConfig.autoAttackIntervalTime)) return;
    curAutoAttackIntervalTM = 0.f;
    if (BattleObject* o = Opponent()) o->SetDamage(GetDamage(), false);
}

// beSpecialAttack means that the timer may count. It is cleared as the move starts and set again
// when the clip ends, so the wait does not include the move itself. The timed move deals no
// damage; the automatic hits continue beside it.
void BattleObject::CheckSpecialAttack() {
    if (!beSpecialAttack) return;
    specialAttackTM += Dt();
    if (!(specialAttackTM > setSpecialAttackInterTM)) return;
    beSpecialAttack = false;
    specialAttackTM = 0.f;
    setSpecialAttackInterTM = DrawSpecialInterval();
    SetState(BattleObjState::对战1);
}

void BattleObject::UpdateShowPlayerAttackAC() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    curAttackAC += Dt();
    if (!(curAttackAC > (mgr ? mgr->pkHurtACInterTime : 1.f))) return;
    curAttackAC = 0.f;
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!s) return;
    // A hurt clip that is still sounding is not talked over. The clock was reset above, so the
    // skipped attack voice waits a whole interval again.
    if (const AudioSource* speak = s->speakAS.get(); speak && speak->isPlaying() && s->bePKHurtAudio(speak->clip))
        return;
    const int i = FreshIndex(static_cast<int>(s->E_PK_AttackSpeak.size()), attackACI);
    if (i < 0) return;
    attackACI = i;
    PlayEffect(s->E_PK_AttackSpeak[static_cast<size_t>(i)]);
}

// A random share of the attack, then the tank's factor, then the rival's own factor. An attack of
// 130 with shares 0.9 to 1.1 draws from 117 to 143; a rival with a factor of 1.5 lands between
// about 175 and 215. Without properties the shares are 1. Taps start from this value too.
int BattleObject::GetDamage() const {
    const Data* d = Data::self;
    const Data::PlayerProperty* prop = d && roleI >= 0 && roleI < static_cast<int>(d->PlayerPropertys.size())
                                           ? &d->PlayerPropertys[static_cast<size_t>(roleI)]
                                           : nullptr;
    const float lo = (prop ? prop->MinDamagePercent : 1.f) * static_cast<float>(attack);
    const float hi = (prop ? prop->MaxDamagePercent : 1.f) * static_cast<float>(attack);
    float v = Random::Range(lo, hi) * battleAttackConfig.autoAttackDamageValue;
    if (!bePlayer) v *= GetRivalAttackValue();
    return Tool::WholeNumber(v);
}

// Two independent factors are multiplied: a tank two places above the player's with 1.2 and a
// match number row of 0.5 give 0.6. The first fitting row counts in each table, and without one
// that factor stays 1. An equal or lower tank skips the first table.
float BattleObject::GetRivalAttackValue() const {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    const BattleMode* m = BattleMode::mInstance;
    if (!mgr) return 1.f;
    float v = 1.f;
    const BattleObject* me = m ? m->battlePlayer.get() : nullptr;
    const int playerI = me ? me->roleI : (Data::self ? Data::self->curPlayerI : 0);
    if (roleI > playerI) {
        const int gap = roleI - playerI;
        for (const auto& c : mgr->rivalAttackConfig)
            if (c.index == gap) {
                v = c.attactValue;
                break;
            }
    }
    for (const auto& c : mgr->rivalAttackOnTimeConfig)
        if (c.pkNumMin <= mgr->enterPKNum && mgr->enterPKNum <= c.pkNumMax) {
            v *= c.attackPKValue;
            break;
        }
    return v;
}

// Reaching 0 does not set 死亡 here; it only ends this fighter's attacks, and the state comes from
// the opponent's finishing move.
void BattleObject::SetDamage(int damage, bool beFinger) {
    const int before = curHp;
    curHp -= damage;
    const Vector3 at = transform().position() + Vector3(0.f, hurtNumHeight, 0.f);
    // Scales the displayed figure of a tap alone: 40 damage with a show value of 2.5 appears as
    // 100 while durability falls by 40.
    const int shown =
        beFinger ? Tool::WholeNumber(static_cast<float>(damage) * battleAttackConfig.selfAttackShowValue) : damage;
    UINumber::ShowDamage(beFinger, at, shown);
    if (curHp < 0) curHp = 0;
    // The test of the earlier value keeps further hits on an empty tank from repeating the voice.
    if (bePlayer && before > 0 && curHp == 0)
        if (SoundEffectMgr* s = SoundEffectMgr::self) PlayEffect(s->E_PK_Dead_Speak);
    ShowHpOnHud();
}

// Crosses the tap's ray with the plane x = fighter.x, using one angle for height and one for z.
// The tangents hold for a camera on the greater-x side looking along the x axis: 10 units away, a
// ray rising at 45 degrees lands 10 above the camera. The point then passes through screen space
// into the UI camera's world. Without a main camera the raw screen position is returned.
Vector3 BattleObject::TapPointInUi(Vector2 touchPos) const {
    Camera* cam = Camera::main();
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    if (!cam) return Vector3(touchPos.x, touchPos.y, 1.f);
    const Vector3 c = cam->transform().position();
    const Vector3 fighter = transform().position();
    const Vector3 r = cam->ScreenPointToRay(Vector3(touchPos.x, touchPos.y, 0.f)).direction;
    const Vector3 fwd = cam->transform().forward();
    const float d = c.x - fighter.x;
    // Vector3::Angle has no sign, so the side of the view axis is taken from the ray itself.
    auto sign = [](float v) { return v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f); };
    const float ay = Vector3::Angle(fwd, Vector3(r.x, r.y, 0.f)) * Tool::angleToRadianConstant;
    const float az = Vector3::Angle(fwd, Vector3(r.x, 0.f, r.z)) * Tool::angleToRadianConstant;
    Vector3 world(fighter.x, c.y + d * sign(r.y) * std::tan(ay), c.z + d * sign(r.z) * std::tan(az));
    // A ray along the plane has no crossing: the fighter itself stands in.
    if (!std::isfinite(world.y) || !std::isfinite(world.z)) world = fighter;
    const Vector3 screen = cam->WorldToScreenPoint(world);
    const Vector3 p = ui ? ui->ScreenToWorldPoint(screen) : screen;
    return Vector3(p.x, p.y, 1.f);
}

// Two waits apply. The shorter gate lets a tap show its effect and sound, the second lets it hit.
// With 0.1 s and 0.5 s, taps at 0.2, 0.4 and 0.6 s each show the effect, but only the third does
// damage and starts the special move.
void BattleObject::SetAttackTouch(Vector2 touchPos) {
    if (!bePlayer || !InFight()) return;
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    if (!(curSelfAttackEffectIntervalTM > (mgr ? mgr->selfAttackEffectInterTime : 0.f))) return;
    curSelfAttackEffectIntervalTM = 0.f;
    if (curSelfAttackIntervalTM > battleAttackConfig.selfAttackIntervalTime) {
        curSelfAttackIntervalTM = 0.f;
        if (BattleObject* o = Opponent())
            o->SetDamage(Tool::WholeNumber(battleAttackConfig.selfAttackValue * static_cast<float>(GetDamage())), true);
        SetState(BattleObjState::对战1);
    }
    const Data* d = Data::self;
    if (const CommonObj* common = CommonObj::self; common && d && d->uiPool && common->pkFingleEffect)
        d->uiPool->SetSpawn(common->pkFingleEffect, TapPointInUi(touchPos));
    if (SoundEffectMgr* s = SoundEffectMgr::self) PlayEffect(s->E_PK_Touch);
}

// A new StateI takes effect in the animator only later, so each case first waits until the clip of
// its own name is playing. Otherwise the old clip's time could end the new state at once.
void BattleObject::CheckAnimaState() {
    Animator* a = myAnimator.get();
    const AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    const float t = info.normalizedTime;
    switch (curBattleState) {
    case BattleObjState::进场: {
        if (a && !info.IsName(stateName[0])) break;
        const Vector3 p = transform().position();
        // The last step may overshoot, so the position is set exactly on the line: with a stop at
        // 5, a step from 4.9 to 5.2 is put back to 5 in the next frame.
        if (bePlayer ? p.z >= initPos.z : p.z <= initPos.z) {
            transform().SetPosition(Vector3(p.x, p.y, initPos.z));
            SetState(BattleObjState::待机);
        } else {
            const float step = enterSpeed * Dt();
            transform().SetPosition(p + Vector3(0.f, 0.f, bePlayer ? step : -step));
        }
        break;
    }
    case BattleObjState::对战: {
        if (!a || !info.IsName(stateName[2]) || !(t >= 0.f)) break;
        // The whole part of the time counts finished loops and the rest is the place within the
        // loop. At 2.6 with an effect time of 0.5, loop 2 strikes; lastL then blocks further
        // strikes in that loop.
        const float whole = std::floor(t);
        // Capped before the cast, because converting a float beyond the int range is undefined.
        const int loops = whole < 1e6f ? static_cast<int>(whole) : 1000000;
        if (loops == lastL || !(t - whole > pkNomalEffectTime)) break;
        lastL = loops;
        const Data* d = Data::self;
        if (const CommonObj* common = CommonObj::self; common && d && d->objectPool && common->pkNomalEffect)
            d->objectPool->SetSpawn(common->pkNomalEffect,
                                    pkNomalEffectPos ? pkNomalEffectPos->position() : Vector3::zero());
        if (SoundEffectMgr* s = SoundEffectMgr::self) PlayEffect(s->E_PK_Strike);
        // Only the first strike carries damage of its own; later strikes are effect and sound
        // beside the timed hits.
        if (beFirstAttack) {
            beFirstAttack = false;
            if (BattleObject* o = Opponent()) o->SetDamage(GetDamage(), false);
        }
        break;
    }
    case BattleObjState::对战1: {
        if (!a || !info.IsName(stateName[3])) break;
        if (AddAnimaEffect* e = pkSpAttack.get()) e->UpdateAnima();
        if (!bePlayer && !beHurtAC && t >= 0.7f) {
            beHurtAC = true;
            if (SoundEffectMgr* s = SoundEffectMgr::self) {
                const int n = static_cast<int>(s->E_PK_Hurts.size());
                int i = Random::Range(0, 3);
                // A repeated draw moves to the next clip, wrapping at the end of the list. An
                // index past the list plays nothing.
                if (i == lastHurtAC) i = n > 0 ? (i + 1) % n : i + 1;
                lastHurtAC = i;
                if (i >= 0 && i < n) PlayEffect(s->E_PK_Hurts[static_cast<size_t>(i)]);
            }
        }
        if (t >= 1.f) {
            beSpecialAttack = true;
            SetState(BattleObjState::对战);
        }
        break;
    }
    case BattleObjState::对战2: {
        if (!a || !info.IsName(stateName[4])) break;
        // deadAniTime is a fraction of the clip, so at 0.2 the opponent starts to fall after a
        // fifth of the finishing move.
        if (!beSetDeadAni && t >= battleAttackConfig.deadAniTime) {
            beSetDeadAni = true;
            if (BattleObject* o = Opponent()) o->SetState(BattleObjState::死亡);
            if (const Data* d = Data::self; d && d->uiPool) d->uiPool->SetHideAll();
        }
        if (t >= 1.f) SetState(BattleObjState::待机);
        break;
    }
    case BattleObjState::死亡: {
        if (!a || !info.IsName(stateName[5]) || t < 1.f) break;
        beOnDead = true;
        if (bePlayer) {
            const BattleMode* m = BattleMode::mInstance;
            // The panel opens once per death, and not while the duel forbids a revive.
            if (!beShowRelive && !(m && m->beUnRelivePlayer)) {
                beShowRelive = true;
                PanelGameRelive::OpenPanel();
            }
        } else if (GamePanel::self) {
            if (BattleMode* m = BattleMode::mInstance) m->SetEndPK();
        }
        break;
    }
    default:
        break;
    }
}

// SetDamage lowers curHp and leaves the save alone, so recomputing gives the player the durability
// its save holds. The tank then rolls in again to the same initPos.
void BattleObject::SetRelive() {
    ComputeNumbers();
    ShowHpOnHud();
    beSpecialAttack = true;
    beOnDead = false;
    if (Player* p = playerBase.get()) {
        ShowOf(p->ReviveEffectTF, true);
        const int i = FreshIndex(static_cast<int>(p->reviveAC.size()), -1);
        if (i >= 0) PlayEffect(p->reviveAC[static_cast<size_t>(i)]);
    }
    if (Data* d = Data::self) ++d->curReviveNum;
    MoveBack();
    SetState(BattleObjState::进场);
    ShowOf(shadowTF, true);
}

void BattleObject::Register(TypeBuilder<BattleObject>& t) {
    t.field("bePlayer", &BattleObject::bePlayer).field("hurtNumHeight", &BattleObject::hurtNumHeight);
}
