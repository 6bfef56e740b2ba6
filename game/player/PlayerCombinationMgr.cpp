/*
 * Fills a gauge and runs a timed transformation that swaps the tank and its plane for one combined
 * tank, then swaps them back. SetStartTransCombina picks the form and enters stage 0; once
 * transCombinaIndex is set to 1 from outside the class, Update circles the plane down, spawns the
 * animation, waits, and calls ChangePlayerCombination. The merge keeps the hidden pair in
 * combPlayer and combFollowC and points Player::self at the new tank. DisintegrateCombination
 * relies on those three references to undo it. Data::self supplies the role and the game mode that
 * decide the gauge size.
 */
#include "game/player/PlayerCombinationMgr.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonObj.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC.h"
#include "game/player/MoveWithObj.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

#include <climits>
#include <string>

using namespace eng;

// Set in Awake and cleared in OnDestroy, so it is null before a manager wakes and after the
// current one is destroyed.
PlayerCombinationMgr* PlayerCombinationMgr::mInstance = nullptr;

namespace {

// Both the behaviour and its collider may be absent; then nothing changes, which lets the merge
// code pass a null plane.
void EnableCapsule(Behaviour* b, bool on) {
    if (!b) return;
    if (CapsuleCollider* c = b->GetComponent<CapsuleCollider>()) c->SetEnabled(on);
}

// Takes a pointer to a member of SoundEffectMgr, so the clip is read only once the manager is
// known to exist. An empty clip or a missing manager plays nothing.
void PlayEffect(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->*clip) s->SetPlayEffectAC(s->*clip);
}

} // namespace

// Logs once per absence: told blocks repeats while mInstance is null, and a later call that finds
// a manager arms the message again.
PlayerCombinationMgr* PlayerCombinationMgr::Instance() {
    static bool told = false;
    if (!mInstance && !told) {
        told = true;
        Log::Debug("未在GameManager中添加ChangeTogtherMgr");
    }
    if (mInstance) told = false;
    return mInstance;
}

// A manager that wakes later replaces the earlier one as the instance. The object survives scene
// loads, so the gauge keeps its value across them until something resets it.
void PlayerCombinationMgr::Awake() {
    mInstance = this;
    Object::DontDestroyOnLoad(&gameObject());
    CheckConfig();
}

// Only logs and changes no value, so a reported entry still reaches Config and the getters exactly
// as configured.
void PlayerCombinationMgr::CheckConfig() const {
    const std::string who = "PlayerCombinationMgr \"" + gameObject().name() + "\": ";
    if (combinationConfig.size() < 3)
        Log::Error(who, "combinationConfig has ", combinationConfig.size(),
                   " entries, one per combined form (3) is needed; the missing forms use the defaults");
    for (size_t i = 0; i < combinationConfig.size(); ++i) {
        const PlayerCombinationConfig& c = combinationConfig[i];
        if (c.nomalModeCollectMax <= 0 || c.endLessModeCollectMax <= 0)
            Log::Error(who, "combinationConfig[", i, "]: a gauge size of 0 or less fills the gauge at once");
        if (c.nomalModeUseTime <= 0.f || c.endLessModeUseTime <= 0.f)
            Log::Error(who, "combinationConfig[", i, "]: a use time of 0 or less; that form cannot be used");
    }
}

void PlayerCombinationMgr::OnDestroy() {
    // The test matters once a second manager has taken over: destroying the older one must not
    // clear the pointer to the newer one.
    if (mInstance == this) mInstance = nullptr;
}

int PlayerCombinationMgr::FormOf(int role) {
    return role >= 4 && role <= 6 ? role - 4 : -1;
}

// Gives a list entry or a static default, so callers need no null check. With three entries, both
// -1 and 3 give the default. The reference must not be kept across a change to combinationConfig.
const PlayerCombinationMgr::PlayerCombinationConfig& PlayerCombinationMgr::Config(int index) const {
    static const PlayerCombinationConfig fallback{};
    if (index < 0 || index >= static_cast<int>(combinationConfig.size())) return fallback;
    return combinationConfig[static_cast<size_t>(index)];
}

// Reads the role selected in Data rather than combinationRoleI, so the size is right before a
// transformation has started. Role 5 uses entry 1; a role outside 4 to 6 uses entry 0.
int PlayerCombinationMgr::GetCombinationCollectMax() const {
    Data* d = Data::self;
    const int form = d ? FormOf(d->curPlayerI) : -1;
    const int index = form < 0 ? 0 : form;
    const GameMode mode = d ? d->curGameMode : GameMode::普通模式;
    // Tested before the list, so in this mode one point fills the gauge whatever is configured.
    if (mode == GameMode::对战模式) return 1;
    // Config would answer with the structure's built-in size here; this line lets maxCollectN
    // decide instead.
    if (index >= static_cast<int>(combinationConfig.size())) return maxCollectN;
    const PlayerCombinationConfig& c = Config(index);
    return mode == GameMode::无尽模式 ? c.endLessModeCollectMax : c.nomalModeCollectMax;
}

// Goes by combinationRoleI, the form last put into a transformation, unlike the gauge size, which
// follows the selected role.
float PlayerCombinationMgr::GetCombinationUseTime() const {
    Data* d = Data::self;
    const PlayerCombinationConfig& c = Config(combinationRoleI);
    const GameMode mode = d ? d->curGameMode : GameMode::普通模式;
    if (mode == GameMode::对战模式) return 0.f;
    return mode == GameMode::无尽模式 ? c.endLessModeUseTime : c.nomalModeUseTime;
}

void PlayerCombinationMgr::AddCombinationCollect(int add) {
    if (!Data::self || Data::self->curPlayerI < 4) return;
    // Added in 64 bits and clamped, because an int sum past INT_MAX is undefined: 2147483647 plus
    // 1 stays 2147483647.
    const long long v = static_cast<long long>(combinationCollectNum) + add;
    combinationCollectNum = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Has no role check, unlike AddCombinationCollect. With beMax, add is ignored and the full size
// goes on top of the present value: 30 with a size of 100 becomes 130. Without it, index is not
// used.
void PlayerCombinationMgr::SetCombinationCollectN(int index, int add, bool beMax) {
    const long long v =
        static_cast<long long>(combinationCollectNum) + (beMax ? Config(index).endLessModeCollectMax : add);
    combinationCollectNum = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Resets two values only. References to a hidden pair and a running transformation stay as they
// are, so this cannot stand in for DisintegrateCombination.
void PlayerCombinationMgr::InitCombination() {
    combinationCollectNum = 0;
    beCombinationIng = false;
}

void PlayerCombinationMgr::SetStartTransCombina() {
    Data* d = Data::self;
    if (d) {
        const int form = FormOf(d->curPlayerI);
        // A role outside 4 to 6 keeps the form chosen earlier.
        if (form >= 0) combinationRoleI = form;
    }
    transCombinaIndex = 0;
    beCombinaAni = true;
    Player* tank = Player::self;
    FollowC* plane = FollowC::self;
    if (tank) tank->SetState(Player::StateEnum::TransJump);
    if (plane) {
        plane->SetAnimParam(FollowC::StateEnum::Move);
        if (GameObject* bar = plane->MyHPTF.get()) bar->transform().SetLocalScale(Vector3::zero());
    }
    Pool* pool = d ? d->objectPool.get() : nullptr;
    CommonObj* common = CommonObj::self;
    if (pool && common && tank && common->tramsHTcameraEffect)
        pool->SetSpawn(common->tramsHTcameraEffect, tank->transform().position());
    // Cleared first, so that a skipped spawn does not leave Update an effect from an earlier run
    // to recycle.
    followCTransformRoundAni = nullptr;
    if (pool && common && plane && common->followCTransformRoundEffect) {
        Transform* anchor = plane->transformAroundAniEffect.get();
        const Vector3 at = anchor ? anchor->position() : plane->transform().position();
        GameObject* round = pool->SetSpawn(common->followCTransformRoundEffect, at);
        followCTransformRoundAni = round;
        if (round && anchor)
            if (MoveWithObj* follow = round->GetComponent<MoveWithObj>()) follow->SetTarget(anchor);
    }
    if (d) d->beBtnDisable = true;
    const PlayerCombinationConfig& c = Config(combinationRoleI);
    curJumpStayTime = c.jumpStayTime;
    // Update turns the plane along its step since this position, so stage 1 needs a starting
    // value.
    if (plane) lastFollowCV3 = plane->transform().position();
    if (tank && plane) {
        const Vector3 tp = tank->transform().position();
        const Vector3 dv = plane->transform().position() - tp;
        // The point has the tank's x, the plane's height plus the offset, and lies 15 units away
        // in z on the plane's present side. Tank (2, 0, 0), plane (5, 4, 6) and offset 2 give (2,
        // 6, 15).
        const Vector3 point = tp + Vector3(0.f, dv.y + c.followcOffestY, dv.z > 0.f ? 15.f : -15.f);
        plane->transform().LookAt(point);
        Tweens::Move(plane->transform(), point, 0.5f);
    }
    if (SoundEffectMgr* s = SoundEffectMgr::self;
        s && combinationRoleI >= 0 && combinationRoleI < static_cast<int>(s->E_HT_Player_Speak.size()))
        s->SetPlayEffectAC(s->E_HT_Player_Speak[static_cast<size_t>(combinationRoleI)]);
}

void PlayerCombinationMgr::Update() {
    if (!beCombinaAni) return;
    const float dt = Time::deltaTime();
    const PlayerCombinationConfig& c = Config(combinationRoleI);
    Player* tank = Player::self;
    if (transCombinaIndex == 1) {
        FollowC* plane = FollowC::self;
        if (plane && tank) {
            Transform& pt = plane->transform();
            // The half-second move begun in SetStartTransCombina may still be running and would
            // fight the circling below for the plane's position.
            Tweens::Kill(&pt);
            pt.RotateAround(tank->transform().position(), Vector3::up(), c.followCRotationSpeed);
            pt.Translate(Vector3::down() * (c.followCDownSpeed * dt), Space::World);
            const Vector3 dir = pt.position() - lastFollowCV3;
            // A step of 0.00001 units or less gives no usable direction, so the old rotation is
            // kept.
            if (dir.sqrMagnitude() > 1e-10f) pt.SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
            lastFollowCV3 = pt.position();
        }
        // Counts down outside the plane and tank check, so a missing plane cannot hold the
        // transformation in stage 1.
        curJumpStayTime -= dt;
        if (curJumpStayTime <= 0.f) {
            transCombinaIndex = 2;
            Data* d = Data::self;
            Pool* pool = d ? d->objectPool.get() : nullptr;
            CommonObj* common = CommonObj::self;
            if (pool && common && tank && combinationRoleI >= 0 &&
                combinationRoleI < static_cast<int>(common->transCombinAni.size()) &&
                common->transCombinAni[static_cast<size_t>(combinationRoleI)]) {
                Transform* body = tank->MyTFBody.get();
                Vector3 at = body ? body->position() : tank->transform().position();
                if (combinationRoleI == 1) at += Vector3(0.f, 0.f, -5.f);
                pool->SetSpawn(common->transCombinAni[static_cast<size_t>(combinationRoleI)], at);
            }
            curTransEffectTM = c.delayTransCombinaTM;
            if (GameObject* round = followCTransformRoundAni.get()) Pool::SetRecycleOrDestroy(round);
            followCTransformRoundAni = nullptr;
        }
    } else if (transCombinaIndex == 2) {
        curTransEffectTM -= dt;
        if (curTransEffectTM <= 0.f) {
            // Set before the call because beCombinaAni stays true after a successful merge; with
            // -1 neither branch matches, and the merge is not repeated on the next frame.
            transCombinaIndex = -1;
            ChangePlayerCombination();
        }
    }
}

// Has two failure exits. A missing tank or template is found before anything is hidden, so
// resetting flags and state is enough. A template without a Player is found afterwards, so the
// pair has to be brought back through DisintegrateCombination.
void PlayerCombinationMgr::ChangePlayerCombination() {
    Player* tank = Player::self;
    FollowC* plane = FollowC::self;
    GamePlayers* roles = GamePlayers::self;
    const bool haveForm = roles && combinationRoleI >= 0 &&
                          combinationRoleI < static_cast<int>(roles->playerCombination.size()) &&
                          roles->playerCombination[static_cast<size_t>(combinationRoleI)];
    if (!tank || !haveForm) {
        // Nothing to merge into: the transformation ends and the tank keeps playing.
        Log::Error("PlayerCombinationMgr: no ", !tank ? "tank" : "combined-form template", " for form ",
                   combinationRoleI, " in GamePlayers.playerCombination");
        beCombinaAni = false;
        if (Data::self) Data::self->beBtnDisable = false;
        if (tank) tank->SetState(Player::StateEnum::Move);
        return;
    }
    beCombinationIng = true;
    tank->SetDisappear();
    if (plane) plane->SetDisappear();
    // Stored before the combined tank is created, so the failure path below can already find the
    // hidden pair.
    combPlayer = tank;
    combFollowC = plane;
    EnableCapsule(tank, false);
    EnableCapsule(plane, false);
    const Prefab& form = *roles->playerCombination[static_cast<size_t>(combinationRoleI)].get();
    GameObject* go = GameObject::Instantiate(form, tank->transform().position(), Quaternion::identity());
    Player* comb = go ? go->GetComponent<Player>() : nullptr;
    if (!comb) {
        Log::Error("PlayerCombinationMgr: the combined-form template of form ", combinationRoleI, " has no Player");
        if (go) Object::Destroy(go);
        // Player::self is still the original tank here, so this call restores the pair without
        // looking for a combined tank to destroy.
        DisintegrateCombination();
        beCombinaAni = false;
        return;
    }
    // From here Player::self and combPlayer differ, which is how DisintegrateCombination
    // recognises the combined tank.
    Player::self = comb;
    comb->bePlayerCombination = true;
    comb->transform().SetRotation(tank->transform().rotation());
    comb->transform().SetLocalScale(tank->transform().localScale());
    if (Transform* body = comb->MyTFBody.get(); body && tank->MyTFBody) body->SetPosition(tank->MyTFBody->position());
    comb->SetRotation(tank->isLookRight);
    comb->combinationRoleI = combinationRoleI;
    if (CameraMgr* cam = CameraMgr::self) cam->SetFollowTarget(&comb->transform());
    if (GamePanel* hud = GamePanel::self) hud->GetSkillCD();
    comb->SetStartTransform();
    PlayEffect(&SoundEffectMgr::E_HT_Effect);
}

// The gauge and flag are reset before the early exit, so a call with nothing merged still empties
// the gauge.
void PlayerCombinationMgr::DisintegrateCombination() {
    combinationCollectNum = 0;
    beCombinationIng = false;
    Player* tank = combPlayer.get();
    FollowC* plane = combFollowC.get();
    Player* comb = Player::self;
    // After a failed merge both pointers name the same tank; without this line it would be
    // destroyed as if it were the combined form.
    if (comb == tank) comb = nullptr;
    if (!tank) {
        // Nothing was hidden (no merge happened): nothing to restore.
        combFollowC = nullptr;
        return;
    }
    if (comb) {
        // The pose is copied while the combined tank still exists, so the original reappears where
        // the player had got to.
        tank->transform().SetPosition(comb->transform().position());
        tank->transform().SetRotation(comb->transform().rotation());
        tank->transform().SetLocalScale(comb->transform().localScale());
    }
    EnableCapsule(tank, true);
    EnableCapsule(plane, true);
    tank->SetRotation(comb ? comb->isLookRight : tank->isLookRight);
    if (comb) {
        comb->bePlayerCombination = true;
        Object::Destroy(&comb->gameObject());
    }
    // Restored before SetAppear and setPlayerself, so code reached from them finds the original
    // tank as the current one.
    Player::self = tank;
    if (plane) FollowC::self = plane;
    tank->SetAppear();
    if (CameraMgr* cam = CameraMgr::self) cam->SetFollowTarget(&tank->transform());
    if (plane) {
        plane->setPlayerself(tank);
        plane->SetAppear();
    }
    // Once these are cleared, a second call takes the early exit instead of restoring the pair
    // again.
    combPlayer = nullptr;
    combFollowC = nullptr;
    Data* d = Data::self;
    if (d && d->objectPool && CommonObj::self && CommonObj::self->transformBreakEffect)
        d->objectPool->SetSpawn(CommonObj::self->transformBreakEffect, tank->bodyCenterV3);
    PlayEffect(&SoundEffectMgr::E_HT_Break);
}

// Lists configuration and three callable steps by name; running state such as the gauge value and
// the stage has no entry.
void PlayerCombinationMgr::Register(TypeBuilder<PlayerCombinationMgr>& t) {
    t.field("killBossCollectN", &PlayerCombinationMgr::killBossCollectN)
        .field("killEnemyCollectN", &PlayerCombinationMgr::killEnemyCollectN)
        .field("combinationConfig", &PlayerCombinationMgr::combinationConfig)
        .field("maxCollectN", &PlayerCombinationMgr::maxCollectN)
        .method("SetStartTransCombina", &PlayerCombinationMgr::SetStartTransCombina)
        .method("ChangePlayerCombination", &PlayerCombinationMgr::ChangePlayerCombination)
        .method("DisintegrateCombination", &PlayerCombinationMgr::DisintegrateCombination);
}
