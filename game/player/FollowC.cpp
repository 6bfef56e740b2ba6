/*
 * Drives the plane that accompanies the tank: its entry, following, target search, bursts of fire,
 * damage, revival and the touch-steered fly section. doonenable places the plane and leaves it in
 * standby; Update glides the body in and only then runs the state machine, the attack search and
 * the following. SetAnimParam keeps the animator in step with curStateType; SetState adds a rank
 * check in front of it, EtoSetState only a check for death. autoattack chooses the target that the
 * burst, the gun angle and the skill read later, so they test it again. In the fly section
 * dragging replaces following and searching.
 */
#include "game/player/FollowC.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameRelive.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowCFlySkill.h"
#include "game/player/FollowCNormalAttack.h"
#include "game/player/FollowCSkill.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/SetTurnRed.h"
#include "game/ui/BiontHp.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

using namespace eng;

// The plane enabled last; OnDestroy clears it only if it still points to the plane being
// destroyed, so a newer plane keeps its place.
FollowC* FollowC::self = nullptr;

namespace {

using S = FollowC::StateEnum;

float Now() {
    return Tool::time;
}

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void Show(const Ref<GameObject>& g, bool on) {
    Show(g.get(), on);
}

void Show(const Ref<Transform>& t, bool on) {
    if (Transform* p = t.get()) p->gameObject().SetActive(on);
}

// Switching off and on again makes OnEnable run even if the object was already active, which
// starts an effect or attack from its beginning.
void Restart(GameObject* g) {
    if (!g) return;
    g->SetActive(false);
    g->SetActive(true);
}

bool FlyModel() {
    return Data::self && Data::self->beFlyModel;
}

bool CombinationAni() {
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    return m && m->beCombinaAni;
}

bool CombinationIng() {
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    return m && m->BeCombinationIng();
}

void SetInSkill(bool on) {
    if (UiMgr::self) UiMgr::self->IsPlayerInSkill = on;
}

// The animator bool of each bool state; empty for the states without one.
const char* BoolOf(S s) {
    switch (s) {
    case S::Stand:
        return "isstand";
    case S::Move:
        return "ismoving";
    case S::MoveBack:
        return "isbacking";
    case S::ToFly:
        return "istofly";
    case S::Attack:
        return "isattacking";
    case S::Hurt:
        return "ishurting";
    case S::SpecialHurt:
        return "isspecialhurt";
    case S::SpecialStand:
        return "isspecialstand";
    case S::SpecialFly:
        return "isspecialfly";
    case S::Dead:
        return "isdead";
    default:
        return nullptr;
    }
}

// The int "State" code of each fly-shooting state; 0 for the others.
int FlyCodeOf(S s) {
    switch (s) {
    case S::FlyShoot_Fly:
        return 1;
    case S::FlyShoot_In:
        return 2;
    case S::FlyShoot_Ready:
        return 3;
    // Idle is 5 and Attack is 4: the numbers must match the animator's transitions on "State", not
    // the order of the cases here.
    case S::FlyShoot_Idle:
        return 5;
    case S::FlyShoot_Attack:
        return 4;
    case S::FlyShoot_Hurt:
        return 6;
    case S::FlyShoot_Try:
        return 7;
    // 0 has two uses: it tells SetAnimParam and stopcurAni that a state has no fly code, and it is
    // the value stopcurAni writes to leave a fly state.
    default:
        return 0;
    }
}

bool InView(const Biont* b) {
    return b && !b->GetBeInCamera();
}

float Sign(float v) {
    return v < 0.f ? -1.f : 1.f;
}

// The angle between two directions in degrees, made negative when the target lies above the origin.
float PitchTo(const Vector3& from, const Vector3& to, const Vector3& dir) {
    const float a = Vector3::Angle(to - from, dir);
    return to.y > from.y ? -a : a;
}

} // namespace

// ---- set-up ----

void FollowC::Awake() {
    // Cleared here and not in doonenable, so a revival or a second enable does not show the entry
    // dialogue again.
    isdlged = false;
    myTF = &transform();
    // The unturned pose. turnbody compares against it to learn whether the plane is turned round,
    // and both turnbody and SetDisappear return to it.
    selfRotation = transform().localRotation();
    thisRigidbody = GetComponent<Rigidbody>();
    myAnimator = GetComponentInChildren<Animator>(true);
    thisCapsuleCollider = GetComponent<CapsuleCollider>();
    myCapsuleCollider = thisCapsuleCollider;
    if (CapsuleCollider* c = thisCapsuleCollider.get()) MyTFHeigh = 2.f * c->radius;
    beChangeRoleInGameRun = false;
}

void FollowC::OnEnable() {
    doonenable();
    BeInFlyModelAni = false;
    BeControlMove = false;
}

void FollowC::OnDisable() {
    // The bar comes from the UI pool and is not part of the plane, so it has to be handed back
    // here. Clearing the reference makes the next doonenable spawn a new one.
    if (GameObject* bar = MyHPTF.get()) Pool::SetRecycleOrDestroy(bar);
    MyHPTF = nullptr;
    if (Animator* cloud = flyChangeAniCloud.get()) Object::Destroy(&cloud->gameObject());
    flyChangeAniCloud = nullptr;
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}

void FollowC::doonenable() {
    showHurtAudio = false;
    // autoattack backs away from a boss nearer than distoboss - 8, so a value of 8 or less would
    // leave no gap to keep. With canAattackdis 15, both 6 and 20 become 15, while 12 stays.
    if (distoboss <= 8.f || distoboss >= canAattackdis) distoboss = canAattackdis;
    istoLeft = false;
    iswudi = false;
    istryfly = false;
    playerself = Player::self;
    self = this;
    angryadd = 10;
    if (GameObject* g = gun.get()) {
        gunani = g->GetComponentInChildren<Animator>(true);
        if (Animator* a = gunani.get()) a->speed = gunspeed;
    }
    if (!followbody.empty())
        if (GameObject* b = followbody[0].get())
            if (Renderer* r = b->GetComponent<Renderer>(); r && r->materials.size() > 1)
                oldcol = r->materials[1].GetColor("_TintColor");
    if (SetTurnRed* red = setTurnRed.get()) red->SetInit();
    if (GameObject* body = jishen.get()) jishenTF = &body->transform();
    Data* d = Data::self;
    if (const Data::SavePlayer* rec = d ? d->GetSavePlayer(RoleType::T_Plane, id) : nullptr) {
        // A stored plane with no health left starts at a tenth: MaxHp 500 gives 50.
        curHp = rec->Hp > 0 ? rec->Hp : static_cast<int>(static_cast<float>(rec->MaxHp) * 0.1f);
        level = rec->level;
        maxHp = rec->MaxHp;
    }
    if (GameObject* bom = PlaneDeadBom.get())
        if (ParticleSystem* ps = bom->GetComponent<ParticleSystem>()) ps->Stop();
    // Needed before the bar is spawned, since the bar is placed at bodyCenterV3.
    UpdateBodyCenter();
    // A revival does not disable the plane, so its bar is still there and is only scaled back from
    // 0 and set up again.
    if (GameObject* bar = MyHPTF.get()) {
        bar->transform().SetLocalScale(Vector3::one());
        SetHpInit();
    } else if (CommonObj* common = CommonObj::self; common && d && d->uiPool && common->BiontHpObj) {
        if (GameObject* spawned = d->uiPool->SetSpawn(common->BiontHpObj, bodyCenterV3)) {
            MyHPTF = spawned;
            SetHpInit();
            if (BiontHp* hp = spawned->GetComponent<BiontHp>(); hp && hp->HpIma && hp->HpSprite.size() > 2)
                hp->HpIma->sprite = hp->HpSprite[2];
            spawned->SetActive(true);
        }
    }
    isenteralready = false;
    planeTpye = planeTypeEnum::weilai;
    Player* tank = Player::self;
    if (!tank) return;
    Vector3 p = transform().position();
    p.z = tank->transform().position().z + static_cast<float>(distanceWithHero);
    transform().SetPosition(p);
    // z already stands at its goal here, so this call just snaps x and y to the tank.
    fixpos();
    existShootBiont = nullptr;
    isstandby = true;
    // Written directly because after a death the old state is Dead, which SetState refuses to
    // leave.
    curStateType = S::Move;
    if (Animator* a = myAnimator.get()) a->SetBool("ismoving", true);
    if (Transform* body = jishenTF.get()) {
        Vector3 lp = body->localPosition();
        // The body starts away from the plane's own origin, and fixbodypos glides it to local z 0
        // while standby holds the rest of the frame back.
        lp.z = enterposZ;
        body->SetLocalPosition(lp);
    }
    isDead = false;
    resetbodycol();
    selfinit();
    Show(flyInCamera, false);
    addAspeedTime = 0.f;
    curFlyMoveSpeed = flyMoveSpeed;
    Show(flyShoot, false);
}

void FollowC::UpdateBodyCenter() {
    // Shots at the plane and its HP bar take the middle of its capsule.
    const CapsuleCollider* c = thisCapsuleCollider.get();
    bodyCenterV3 = c ? transform().TransformPoint(c->center) : transform().position();
}

void FollowC::setPlayerself(Player* player) {
    playerself = player;
}

void FollowC::SetChangeRoleInGameRun() {
    beChangeRoleInGameRun = true;
    // Counts the entry dialogue as already shown, so a plane swapped in during a run stays silent.
    isdlged = true;
}

void FollowC::SetHpInit() {
    if (GameObject* bar = MyHPTF.get())
        if (BiontHp* hp = bar->GetComponent<BiontHp>()) hp->setFatherTF(this, bloodbarheigh, maxHp, HpWarningNum);
}

void FollowC::SetHpBarScale(float s) {
    if (GameObject* bar = MyHPTF.get()) bar->transform().SetLocalScale(Vector3(s, s, s));
}

// ---- the frame ----

void FollowC::Update() {
    Data* d = Data::self;
    Player* tank = Player::self;
    // During a combination the plane is pinned to its station by the tank every frame; the
    // following further down is skipped, so the two do not pull against each other.
    if (CombinationIng() && tank) {
        const Vector3 t = tank->transform().position();
        transform().SetPosition(
            Vector3(t.x, t.y + static_cast<float>(standhighval), t.z + static_cast<float>(distanceWithHero)));
    }
    // Refreshed ahead of all the early returns, so the centre stays right in standby and while the
    // plane is hidden.
    UpdateBodyCenter();
    if (beDisappear) return;
    // Must run before the standby test, because it is this call that ends standby once the body
    // has arrived; the other way round the plane would never leave its entry.
    fixbodypos();
    if (isstandby) return;
    SetCheckAnimState();
    if (CombinationAni() || CombinationIng()) return;
    if (!FlyModel()) {
        automove();
        checkangryvalue();
    }
    UpdateFlyTouchMove();
    if (FlyModel() && d && d->isGameWin) Show(flyShoot, false);
}

void FollowC::fixbodypos() {
    if (isenteralready) return;
    if (istryfly) {
        TrialEntry();
        return;
    }
    // In the fly section the plane is brought in by SetFlyModelComeIn, whose tween ends standby
    // itself.
    if (FlyModel()) return;
    Transform* body = jishenTF.get();
    if (body && body->localPosition().z < 0.f) {
        Vector3 lp = body->localPosition();
        // The step is cut off at 0, so the body cannot overshoot: from local z -10 at enterspeed
        // 20 it takes half a second.
        lp.z = std::min(0.f, lp.z + enterspeed * Tool::deltaTime);
        body->SetLocalPosition(lp);
        // The glide ends in the frame after the body reaches its place.
        return;
    }
    isstandby = false;
    isenteralready = true;
    if (body) {
        Vector3 lp = body->localPosition();
        lp.z = 0.f;
        body->SetLocalPosition(lp);
    }
    SetState(S::Stand);
    if (!isdlged && !beChangeRoleInGameRun) {
        isdlged = true;
        if (ChapterMgr::self)
            ChapterMgr::self->ShowDialogue(RoleType::T_Plane, transform().position() + fixdlgpos);
        else if (Player::self)
            // Without a chapter nobody ends the bubble: the tank's own line follows at once.
            Player::self->isCanShowDialogue = true;
    }
}

// ---- state machine ----

bool FollowC::checkStateiscanchange(StateEnum s) const {
    switch (curStateType) {
    case S::Special:
    case S::SpecialHurt:
    case S::SpecialStand:
    case S::SpecialFly:
    case S::Dead:
        // These states give way only to one that stands later in the enum, so a plain Stand or
        // Move cannot cut them short. Their own endings go through SetAnimParam, which does not
        // ask here.
        return static_cast<int>(s) > static_cast<int>(curStateType);
    case S::FlyShoot_Fly:
    case S::FlyShoot_In:
    case S::FlyShoot_Ready:
    case S::FlyShoot_Try:
        // These clips are left through SetAnimParam or EtoSetState alone; anything that uses
        // SetState is ignored while they run.
        return false;
    default:
        return true;
    }
}

void FollowC::SetState(StateEnum s) {
    if (curStateType == S::Dead || !checkStateiscanchange(s)) return;
    SetAnimParam(s);
}

// For animation events: skips the ranks, so it can end a special clip that SetState would protect,
// but it still leaves a dead plane dead.
void FollowC::EtoSetState(StateEnum s) {
    if (curStateType == S::Dead) return;
    SetAnimParam(s);
}

// The last step of every checked change. It does not test for Dead, so callers that can run after
// a death must do so themselves, as SetFlyControl and the fly-in tween do.
void FollowC::SetAnimParam(StateEnum s) {
    if (s == S::Stand) fixgunanglebystand();
    if (s == S::Attack && (curStateType == S::Hurt || curStateType == S::SpecialHurt)) return;
    Animator* a = myAnimator.get();
    if (const char* b = BoolOf(s)) {
        // Has to come before curStateType changes, because it looks up the old state to know which
        // bool or code to clear; otherwise two animator bools would be set at once.
        stopcurAni();
        if (a) a->SetBool(b, true);
    } else if (const int code = FlyCodeOf(s)) {
        stopcurAni();
        if (a) a->SetInteger("State", code);
    }
    curStateType = s;
    setstatetime();
}

void FollowC::stopcurAni() {
    Animator* a = myAnimator.get();
    if (!a) return;
    if (const char* b = BoolOf(curStateType))
        a->SetBool(b, false);
    else if (FlyCodeOf(curStateType))
        a->SetInteger("State", 0);
}

void FollowC::setstatetime() {
    // Times the Move state for the special flight; -1 means the plane is not in it. lastFlyTime,
    // with capitals, is a different clock, the cooldown in checkisFlyOf.
    lastflytime = curStateType == S::Move ? Now() : -1.f;
    laststandtime = curStateType == S::Stand ? Now() : -1.f;
}

bool FollowC::Done(const char* clip) const {
    // The name is tested as well as the time, because right after a state change the animator can
    // still report the clip before, which may already be past its end.
    return curAnimatorStateInfo.IsName(clip) && curAnimatorStateInfo.normalizedTime >= 1.f;
}

void FollowC::SetCheckAnimState() {
    if (Animator* a = myAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    FlyShootModel* fly = FlyShootModel::self;
    switch (curStateType) {
    case S::Stand:
        // A plane left in Stand for spestandtime plays its special clip. When that ends,
        // SetAnimParam sets Stand again and setstatetime restarts the wait.
        if (laststandtime != -1.f && !CombinationAni() && !CombinationIng() && Now() - laststandtime >= spestandtime) {
            laststandtime = Now();
            SetState(S::SpecialStand);
        }
        break;
    case S::Move:
        if (lastflytime != -1.f && !CombinationAni() && !CombinationIng() && Now() - lastflytime >= speflytime) {
            lastflytime = Now();
            SetState(S::SpecialFly);
        }
        break;
    case S::ToFly:
        if (Done("Tofly")) SetState(S::Stand);
        break;
    case S::Attack:
        // Called each frame of the Attack state; DoAttack limits the bursts by its own clock.
        DoAttack();
        break;
    case S::Hurt:
        if (Done("Hurt")) {
            hurtfinish();
            SetState(S::Stand);
        }
        break;
    case S::SpecialHurt:
        // SetState would refuse this step down in rank and leave the plane stuck in its special
        // state, so the check is passed over. The two special clips below end the same way.
        if (Done("Specialhurt")) SetAnimParam(S::Stand);
        break;
    case S::SpecialStand:
        if (Done("Specialstand")) SetAnimParam(S::Stand);
        break;
    case S::SpecialFly:
        if (Done("Specialfly")) SetAnimParam(S::Stand);
        break;
    case S::Dead:
        if (Done("Dead")) {
            Show(jishen, false);
            // The relive panel stays asked for until the plane is back, unless the level has ended meanwhile.
            Data* d = Data::self;
            if (!(d && (d->isGameOver || d->isGameWin))) PanelGameRelive::OpenPanel();
        }
        break;
    case S::FlyShoot_Fly:
        if (Done("FlyShoot_Fly")) {
            BeInFlyModelAni = true;
            SetAnimParam(S::FlyShoot_Idle);
            if (fly) fly->SetFlyModel(FlyModelState::Fly_Idle);
        }
        break;
    case S::FlyShoot_Ready:
        // The test for Fly_Run makes this happen once, although the finished clip goes on
        // reporting a time past its end.
        if (Done("FlyShoot_Ready") && !istryfly && fly && fly->curFlyModelState != FlyModelState::Fly_Run)
            fly->SetFlyModel(FlyModelState::Fly_Run);
        break;
    case S::FlyShoot_Hurt:
        if (Done("FlyShoot_Hurt")) SetAnimParam(S::FlyShoot_Attack);
        break;
    default:
        break;
    }
}

// ---- following ----

bool FollowC::LockedArena() const {
    Data* d = Data::self;
    return d && d->isAttackMode && ChapterMgr::self && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
}

void FollowC::fixpos() {
    Player* tank = Player::self;
    if (!tank) return;
    const Vector3 t = tank->transform().position();
    Vector3 p = transform().position();
    transform().SetPosition(Vector3(t.x, t.y + static_cast<float>(standhighval), p.z));
    const float goal = t.z + static_cast<float>(distanceWithHero);
    // A dead band of 0.1, so the plane does not tremble around its goal with steps that overshoot
    // it.
    if (std::fabs(p.z - goal) <= 0.1f) return;
    const float step = MoveSpeed * Tool::deltaTime;
    transform().Translate(Vector3(0.f, 0.f, goal < p.z ? -step : step), Space::Self);
}

void FollowC::automove() {
    // Catching up comes first: while isneedtolockscene is set no target is looked for, and
    // otherwise the plane follows only if autoattack had nothing to do.
    setisneedtolockscene();
    if (isneedtolockscene) {
        autoMove();
    } else if (!autoattack()) {
        autoMove();
    }
}

void FollowC::setisneedtolockscene() {
    Player* tank = Player::self;
    if (!tank) return;
    const float g = std::fabs(transform().position().z - tank->transform().position().z);
    // Starts the catch-up when the tank moves with the plane at least lockscenedis away. With
    // distanceWithHero 3 and adddistanceWithHero 2 the stopping distance is drawn between 0 and 5;
    // the max keeps the range from being empty.
    if (g >= lockscenedis && tank->isMove) {
        isneedtolockscene = true;
        randdis = Random::Range(0, std::max(1, distanceWithHero + adddistanceWithHero));
    }
    // Ends the catch-up once the gap is within the drawn distance: a randdis of 2 stops it at 2.2.
    // randdis then returns to 0 until the next one.
    if (std::fabs(transform().position().z - tank->transform().position().z) <= static_cast<float>(randdis) + 0.2f) {
        isneedtolockscene = false;
        iswaiting = false;
        ismoveback = false;
        randdis = 0;
    }
}

void FollowC::autoMove() {
    if (!playerself) return;
    switch (curStateType) {
    case S::Stand:
    case S::Move:
    case S::MoveBack:
    case S::SpecialStand:
    case S::SpecialFly:
        break;
    case S::Attack:
        if (Animator* g = gunani.get()) g->SetBool("isplay", false);
        break;
    default:
        // Hurt, ToFly, Dead and the other states missing above keep the plane where it is until
        // their clip is over.
        return;
    }
    Player* tank = Player::self;
    if (!tank) return;
    const Vector3 t = tank->transform().position();
    Vector3 p = transform().position();
    p.x = t.x;
    p.y = t.y + static_cast<float>(standhighval);
    transform().SetPosition(p);
    const float dt = Tool::deltaTime;
    // Reads both positions anew at each call, since the plane may have been moved between two
    // uses.
    auto gap = [&] { return std::fabs(tank->transform().position().z - transform().position().z); };
    if (!isneedtolockscene) {
        if (tank->isMove && !tank->IsDisControl && tank->isMoveRight) {
            if (istoLeft) turnbody(nullptr);
            if (checkisFlyOf()) {
                isstandby = true;
                Invoke("ToDoFly", starttoflytime);
            } else if (gap() <= lockscenedis && !iswaiting) {
                if (curStateType != S::Move) SetState(S::Move);
                transform().Translate(Vector3(0.f, 0.f, MoveSpeed * dt), Space::Self);
            } else {
                iswaiting = true;
                if (curStateType != S::Stand) SetState(S::Stand);
            }
        } else if (curStateType != S::Stand) {
            SetState(S::Stand);
        }
        // Two limits keep the plane from switching between moving and standing. With
        // distanceWithHero 3 and lockscenedis 8 it stops following at a gap of 8 and sets off
        // again only when the tank has closed it to 3.
        if (gap() >= lockscenedis) iswaiting = true;
        if (gap() <= static_cast<float>(distanceWithHero)) iswaiting = false;
        return;
    }
    const float tz = tank->transform().position().z;
    const float pz = transform().position().z;
    // True when the tank is moving away from the plane, on either side. ismoveback then holds it
    // true, so a return once begun goes on after the tank has stopped; setisneedtolockscene clears
    // it when the gap has closed.
    const bool m = (tank->isMove && ((tz < pz && !tank->isMoveRight) || (tz > pz && tank->isMoveRight))) || ismoveback;
    if (m && (gap() >= lockscenedis || ismoveback)) {
        turnbody(nullptr);
        ismoveback = true;
        isstandby = false;
        if (curStateType != S::MoveBack) SetState(S::MoveBack);
        const float step = backmoveSpeed * dt;
        const bool back = !LockedArena() && pz > tz;
        transform().Translate(Vector3(0.f, 0.f, back ? -step : step), Space::Self);
    } else if (!m && curStateType != S::Stand) {
        SetState(S::Stand);
        isneedtolockscene = false;
    }
}

bool FollowC::checkisFlyOf() {
    Player* tank = Player::self;
    if (!tank || curStateType != S::Stand || isstandby) return false;
    const float g = std::fabs(tank->transform().position().z - transform().position().z);
    const float d = static_cast<float>(distanceWithHero);
    // Take-off needs a gap within 1 of distanceWithHero: 2 to 4 for a distance of 3.
    if (g < d - 1.f || g > d + 1.f) return false;
    // At least 2 seconds pass between take-offs; 0 means there has been none yet.
    if (lastFlyTime != 0.f && Now() - lastFlyTime <= 2.f) return false;
    lastFlyTime = Now();
    return true;
}

void FollowC::ToDoFly() {
    if (curStateType != S::ToFly) SetState(S::ToFly);
    isstandby = false;
}

void FollowC::turnbody(Biont* target) {
    Transform& tf = transform();
    auto restore = [&] {
        // The y part of the rotation serves as the flag for "turned": equal to the stored one
        // means there is nothing to undo.
        if (tf.localRotation().y == selfRotation.y) return;
        tf.SetLocalRotation(selfRotation);
        tf.SetLocalScale(Vector3::one());
        istoLeft = false;
    };
    // Only a locked arena lets the plane turn towards targets; elsewhere it is brought back to its
    // stored pose.
    if (!LockedArena()) {
        if (playerself) restore();
        return;
    }
    const Transform* ref = target ? &target->transform() : (playerself ? &playerself->transform() : nullptr);
    if (!ref) return;
    if (ref->position().z - tf.position().z < 0.f) {
        if (tf.localRotation().y == selfRotation.y) {
            tf.SetLocalRotation(tf.localRotation() * Quaternion::Euler(0.f, 180.f, 0.f));
            // The half turn flips both x and z, and the negative x scale flips x back, so the
            // plane ends up mirrored along z alone.
            tf.SetLocalScale(Vector3(-1.f, 1.f, 1.f));
        }
        istoLeft = true;
    } else {
        restore();
    }
}

// Looks for a target and acts on it: a sky enemy comes before any ground enemy. True means the
// plane was handled this frame, so automove does not follow the tank as well.
bool FollowC::autoattack() {
    Data* d = Data::self;
    existShootBiont = nullptr;
    if (!d) return false;
    // The search starts from the largest distance allowed, so an enemy farther off than
    // foundmonsterdis is not picked by nearness.
    float best = foundmonsterdis;
    const float pz = transform().position().z;
    const bool locked = LockedArena();
    const float dt = Tool::deltaTime;
    // Dead entries can linger in the lists for a frame; they are no target.
    auto usable = [](const Ref<Biont>& r) {
        Biont* b = r.get();
        return b && !b->isDead && InView(b);
    };
    Biont* sky = nullptr;
    for (const Ref<Biont>& r : d->curSkyEnemyBionts) {
        if (!usable(r)) continue;
        const float dz = std::fabs(r->transform().position().z - pz);
        if (dz < best) {
            sky = r.get();
            best = dz;
        }
    }
    if (sky) {
        existShootBiont = sky;
        if (InView(sky)) {
            turnbody(sky);
            if (best <= canAattackdis) {
                ToAttack(sky);
                return true;
            }
            if (curStateType != S::Move) SetState(S::Move);
            if (Animator* g = gunani.get()) g->SetBool("isplay", false);
            // The move is in the plane's own space. In the open the plane keeps facing forward, so
            // a target behind needs a negative step: plane at z 10 and target at 4 give -1. In a
            // locked arena turnbody has already faced it to the target, and forward is right.
            const float sign = !locked && sky->transform().position().z - pz < 0.f ? -1.f : 1.f;
            transform().Translate(Vector3(0.f, 0.f, sign * ToAttackSpeed * dt), Space::Self);
            return true;
        }
    }
    Biont* target = nullptr;
    Biont* fallback = nullptr;
    float far = 0.f;
    for (const Ref<Biont>& r : d->curGroundEnemyBionts) {
        if (!usable(r)) continue;
        const float o = r->transform().position().z - pz;
        const float dz = std::fabs(o);
        if (dz < best) {
            target = r.get();
            best = dz;
        }
        // Keeps the farthest enemy behind the plane, for use when none lies within the search
        // distance.
        if (o < 0.f && dz > far) {
            fallback = r.get();
            far = dz;
        }
    }
    // best is left alone for this fallback and still holds foundmonsterdis, so the plane flies
    // towards it if that is more than canAattackdis.
    if (!target) target = fallback;
    if (!target) return false;
    existShootBiont = target;
    const Vector3 p = target->GetShootTarPos();
    // A zero point means the target has nothing to aim at.
    if (p == Vector3::zero()) return false;
    GameObject* muzzle = shootpoint.empty() ? nullptr : shootpoint[0].get();
    const bool behind = InView(target) && muzzle && p.z <= muzzle->transform().position().z;
    if (target->BeInvincible || !InView(target) || best > foundmonsterdis) return false;
    turnbody(target);
    const float sign = !locked && target->transform().position().z - pz < 0.f ? -1.f : 1.f;
    if (best > canAattackdis) {
        if (curStateType != S::Move) SetState(S::Move);
        if (Animator* g = gunani.get()) g->SetBool("isplay", false);
        transform().Translate(Vector3(0.f, 0.f, sign * MoveSpeed * dt), Space::Self);
        return true;
    }
    if (behind && !locked) {
        // A target level with or behind the muzzle cannot be shot without turning, so these flags
        // hand the plane to the return branch of autoMove from the next frame on.
        ismoveback = true;
        isneedtolockscene = true;
        return true;
    }
    const float mz = muzzle ? muzzle->transform().position().z : pz;
    // Too near a boss the plane moves while it goes on attacking: with distoboss 15 this begins
    // when the boss is less than 7 ahead of the muzzle.
    if (target->isBoss && p.z - mz < distoboss - 8.f) {
        const float away = !locked && target->transform().position().z > pz ? -1.f : 1.f;
        transform().Translate(Vector3(0.f, 0.f, away * MoveSpeed * dt), Space::Self);
    }
    ToAttack(target);
    return true;
}

// ---- attacks ----

void FollowC::ToAttack(Biont* tar) {
    // The same target is not attacked again within pershoottime, but a new one gets through at
    // once and becomes enemytar. A lastshoottime of 0 means no shot so far.
    if (lastshoottime != 0.f && Now() - lastshoottime < pershoottime && tar == enemytar.get()) return;
    if (!tar || tar->BeInvincible) return;
    enemytar = tar;
    SetState(S::Attack);
}

void FollowC::DoAttack() {
    if (lastshoottime != 0.f && Now() - lastshoottime < pershoottime) return;
    // Taken when the burst starts, not when it ends, so pershoottime includes the burst itself;
    // one that lasts longer is cut off by the next.
    lastshoottime = Now();
    // At most one burst: a stale handle stops nothing.
    if (shootRoutine) StopRoutine(shootRoutine);
    shootRoutine = StartRoutine(ShootEnemy());
}

Routine FollowC::ShootEnemy() {
    Biont* t = existShootBiont.get();
    if (!t || t->isDead) co_return;
    co_await WaitSeconds{delayshoottime};
    // The state may have changed during the delay, so Attack is asked for again; SetAnimParam
    // still refuses it to a plane that is being hurt.
    SetState(S::Attack);
    shootcounts = 0;
    while (shootcounts < shootnum) {
        fixGunAngle();
        if (FollowCNormalAttack* n = normalAttack.get()) Restart(&n->gameObject());
        if (Animator* g = gunani.get(); g && !g->GetBool("isplay")) g->SetBool("isplay", true);
        // Counts shots across bursts. With shootnum 3 and shootnumtomissile 6 every second full
        // burst ends in the skill.
        ++count2missile;
        co_await WaitSeconds{shootcountstime};
        // The search clears and renews the target while this routine waits, so a target lost in
        // between ends the burst early.
        if (!existShootBiont) break;
        ++shootcounts;
    }
    shootcounts = 0;
    // Leaves Attack, so DoAttack is no longer called each frame and the next burst needs a new
    // ToAttack.
    SetState(S::Move);
    if (count2missile >= shootnumtomissile) {
        count2missile = 0;
        DoSkill();
    }
}

void FollowC::fixGunAngle() {
    Biont* e = enemytar.get();
    if (!e || e->GetShootTarPos() == Vector3::zero()) return;
    Biont* t = self ? self->existShootBiont.get() : nullptr;
    if (!t) return;
    const Vector3 p = t->GetShootTarPos();
    if (p == Vector3::zero()) return;
    // A dead target leaves the last angle in place, so the gun does not swing. With a target 30
    // degrees above the line of flight ang is -30 and the gun is set to 60; at 30 below it is 120.
    if (!t->isDead) ang = PitchTo(transform().position(), p, transform().forward());
    SetGunEuler(Vector3(0.f, 0.f, ang + 90.f));
}

int FollowC::GetDamage() {
    const Data::PlayerProperty* p = Data::self ? Data::self->GetPlayerProperty(RoleType::T_Plane, id) : nullptr;
    const Data::SavePlayer* rec = Data::self ? Data::self->GetSavePlayer(RoleType::T_Plane, id) : nullptr;
    if (!p) return 0;
    const long long v =
        static_cast<long long>(p->BaseDamage) + static_cast<long long>(p->DamageAddWithLevel) * (rec ? rec->level : 0);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int FollowC::GetColliderDamage() const {
    const Data::PlayerProperty* p = Data::self ? Data::self->GetPlayerProperty(RoleType::T_Plane, id) : nullptr;
    const Data::SavePlayer* rec = Data::self ? Data::self->GetSavePlayer(RoleType::T_Plane, id) : nullptr;
    if (!p) return 0;
    // The same sum as in GetDamage, with the collision values in place of the shot values.
    const long long v = static_cast<long long>(p->ColliderDamage) +
                        static_cast<long long>(p->ColliderDamageAddWithLevel) * (rec ? rec->level : 0);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// ---- skills and anger ----

void FollowC::checkangryvalue() {
    if (angryvalue < angryvaluefull) return;
    // Anger stays at full until there is a target, and the first frame with one sets it back to 0.
    angryvalue = angryvaluefull;
    if (existShootBiont) angryvalue = 0;
}

void FollowC::DoSkill() {
    if (planeTpye == planeTypeEnum::weilai) FuturePlaneSkill();
}

void FollowC::FuturePlaneSkill() {
    Biont* t = existShootBiont.get();
    // The burst that leads here has waited between shots, so the target may be gone or dead by
    // now.
    if (!t || t->isDead) return;
    if (FollowCSkill* s = followCskill.get()) Restart(&s->gameObject());
    isskillalready = false;
}

void FollowC::playtalkAudio() {
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!s) return;
    if (skilltalkaudio) s->SetPlaySpeakAC(skilltalkaudio);
    if (skillaudio) s->SetPlayEffectAC(skillaudio);
}

Quaternion FollowC::SkillEffectRotation(bool lookRight) {
    if (lookRight) return Quaternion::identity();
    // 180 is a raw quaternion component and not an angle. Normalised, it gives a turn of twice the
    // arctangent of 180 about y, roughly 179.4 degrees.
    Quaternion q(0.f, 180.f, 0.f, 1.f);
    return q.normalized();
}

void FollowC::SpawnSkillEffect(const Vector3& pos, bool lookRight) {
    Data* d = Data::self;
    if (!d || !d->objectPool || !skilleffect) return;
    d->objectPool->SetSpawn(skilleffect, pos, SkillEffectRotation(lookRight));
}

void FollowC::DoControlSkill() {
    playtalkAudio();
    SetState(S::Stand);
    isstandby = true;
    // Scheduled before the tank is looked up, so standby ends even if the method returns early
    // below.
    Invoke("skilleffectend", contrlskillcanmovetime);
    const std::array<Vector3, 4> corners =
        CameraMgr::self ? CameraMgr::self->getCornersPos() : std::array<Vector3, 4>{};
    Player* tank = Player::self;
    if (!tank) return;
    const Vector3 t = tank->transform().position();
    // Plane 5 places its effect halfway between corners 0 and 3 of the camera's view along z, the
    // others at the tank. Without a camera manager the corners are all zero, which puts it at z 0.
    const float z = id == 5 ? (corners[0].z + corners[3].z) * 0.5f : t.z;
    SpawnSkillEffect(Vector3(t.x, t.y, z), tank->isLookRight);
    skilleffectbegin();
}

void FollowC::skilleffectbegin() {
    SetInSkill(true);
}

void FollowC::skilleffectend() {
    isstandby = false;
    SetInSkill(false);
}

void FollowC::SetGunEuler(const Vector3& euler) {
    if (GameObject* g = gun.get()) g->transform().SetLocalRotation(Quaternion::Euler(euler));
}

void FollowC::fixgunanglebystand() {
    // The resting angle, the same as fixGunAngle gives for a target straight ahead, where ang is
    // 0.
    SetGunEuler(Vector3(0.f, 0.f, 90.f));
}

void FollowC::fixattackgunangle() {
    SetGunEuler(Vector3(0.f, 0.f, istoLeft ? ang - 90.f : ang + 90.f));
}

void FollowC::SetFlySkill() {
    FollowCFlySkill* s = flySkill.get();
    if (!s) return;
    s->SetFlySkill();
    BeInvincible = true;
}

// ---- damage, death, revival and trial ----

void FollowC::SetReceiveAttack(int attack, Vector3 force, bool, HurtType hurtType, float, HurtEffectType) {
    Data* d = Data::self;
    // While any of these holds, a hit has no effect at all: no flash, no sound and no loss of
    // health. isDead keeps later hits from starting the death a second time.
    if (iswudi || BeInvincible || (d && (d->BeBossComeCamera || d->beUseCardShield)) || beDisappear ||
        CombinationAni() || isDead)
        return;
    // Comes before the death check for a reason: in the fly section it puts the plane into
    // FlyShoot_Hurt, from which SetState allows Dead, while FlyShoot_In or FlyShoot_Ready would
    // refuse it.
    bodyhurtshow(hurtType, force);
    curHp -= attack;
    if (curHp > 0) return;
    isDead = true;
    if (SoundEffectMgr::self && deadAudioClip) SoundEffectMgr::self->SetPlayEffectAC(deadAudioClip);
    if (GameObject* bom = PlaneDeadBom.get()) {
        bom->SetActive(true);
        if (ParticleSystem* ps = bom->GetComponent<ParticleSystem>()) ps->Play();
    }
    // The bar is scaled to nothing and kept, so that doonenable can show it again on a revival.
    SetHpBarScale(0.f);
    SetState(S::Dead);
}

void FollowC::bodyhurtshow(HurtType hurtType, Vector3) {
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!FlyModel()) {
        switch (hurtType) {
        case HurtType::Red:
            turnRed();
            break;
        case HurtType::SpecialHurt:
            SetState(S::SpecialHurt);
            break;
        case HurtType::HardHurt:
            if (s && greathurtaudio) s->SetPlayEffectAC(greathurtaudio);
            SetState(S::Hurt);
            break;
        default:
            break;
        }
        return;
    }
    // A hit during the hurt clip does not restart it, flash again or make a sound, though
    // SetReceiveAttack still takes the health.
    if (curStateType == S::FlyShoot_Hurt) return;
    turnRed();
    // At most one hurt sound a second, however quickly the hits come.
    if (!showHurtAudio) {
        showHurtAudio = true;
        if (s && greathurtaudio) s->SetPlayEffectAC(greathurtaudio);
        Invoke("resetHurtAudio", 1.f);
    }
    SetAnimParam(S::FlyShoot_Hurt);
}

void FollowC::SetTint(const Color& c) {
    for (const Ref<GameObject>& b : followbody) {
        GameObject* g = b.get();
        Renderer* r = g ? g->GetComponent<Renderer>() : nullptr;
        // Parts with a single material have no tint layer and are skipped; on the others the last
        // material is the one coloured.
        if (r && r->materials.size() > 1) r->materials.back().SetColor("_TintColor", c);
    }
}

void FollowC::turnRed() {
    if (SetTurnRed* red = setTurnRed.get()) red->TurnRed();
    SetTint(Color(1.f, 0.f, 0.f, 0.25f));
    Invoke("resetbodycol", 0.3f);
}

void FollowC::resetbodycol() {
    SetTint(oldcol);
}

void FollowC::hurtfinish() {
    if (Animator* a = myAnimator.get()) a->SetBool("ishurting", false);
}

void FollowC::relife() {
    iswudi = true;
    Show(jishen, true);
    if (Transform* e = relifeeffect.get()) Restart(&e->gameObject());
    // Must run before doonenable, which overwrites curStateType: it clears the animator bool of
    // the old state, and isdead would otherwise stay set under the new Move state.
    stopcurAni();
    doonenable();
    Invoke("setwudi", 0.1f);
    Invoke("setNowudi", 5.f);
    if (SoundEffectMgr::self && !reviveAC.empty())
        SoundEffectMgr::self->SetPlayEffectAC(reviveAC[Random::Range(0, static_cast<int>(reviveAC.size()))]);
    if (FlyModel()) {
        // doonenable has just moved the body back to its entry offset, and fixbodypos does not
        // glide it in during the fly section. So it is put in place here, and the whole plane is
        // flown in instead.
        if (Transform* body = jishenTF.get()) {
            Vector3 lp = body->localPosition();
            lp.z = 0.f;
            body->SetLocalPosition(lp);
        }
        SetFlyModelComeIn();
    }
}

void FollowC::setNowudi() {
    Show(relifeeffect, false);
    iswudi = false;
}

// Hides the body and the bar but leaves the object active, so its scheduled calls still run;
// Update stops early on beDisappear.
void FollowC::SetDisappear() {
    beDisappear = true;
    Show(jishen, false);
    SetHpBarScale(0.f);
    if (Player* tank = Player::self) {
        const Vector3 t = tank->transform().position();
        const Vector3 p = transform().position();
        transform().SetPosition(Vector3(t.x, t.y + static_cast<float>(standhighval), p.z));
    }
    // turnbody does not run from Update while the plane is hidden, so a half turn is undone here;
    // otherwise the plane would come back facing the wrong way.
    transform().SetLocalRotation(selfRotation);
    transform().SetLocalScale(Vector3::one());
    istoLeft = false;
}

void FollowC::SetAppear() {
    beDisappear = false;
    Show(jishen, true);
    if (Player* tank = Player::self) {
        Vector3 p = transform().position();
        p.z = tank->transform().position().z + static_cast<float>(distanceWithHero);
        transform().SetPosition(p);
    }
    SetHpBarScale(1.f);
}

void FollowC::TrialEntry() {
    if (Transform* e = tryflyeffect.get()) Restart(&e->gameObject());
    // Set at once, so fixbodypos does not start the trial again in the next frame.
    isenteralready = true;
    if (Transform* body = jishenTF.get()) {
        Vector3 lp = body->localPosition();
        lp.z = 0.f;
        body->SetLocalPosition(lp);
    }
    SetInSkill(true);
    if (!FlyModel()) Invoke("showtryfly", 2.5f);
    // Outside the fly section the special stand comes at 2.5 seconds and control at 3.5; inside it
    // control comes after 1 second. Standby and the in-skill flag last until then.
    Invoke("showtryflyidle", FlyModel() ? 1.f : 3.5f);
}

void FollowC::showtryfly() {
    if (GamePanel::self) GamePanel::self->setStartTaskAni();
    SetState(S::SpecialStand);
}

void FollowC::showtryflyidle() {
    isstandby = false;
    SetInSkill(false);
    Show(tryflyeffect, false);
    if (FlyModel()) SetFlyControl(true);
}

// ---- fly-shooting section ----

void FollowC::SetFlyModel(FlyShootModel*, bool beStart) {
    if (!beStart) {
        Show(flyShoot, false);
        SetAnimParam(S::Stand);
        return;
    }
    if (FollowCNormalAttack* n = normalAttack.get()) n->gameObject().SetActive(false);
    // The gun is levelled by hand because the plane goes straight into a fly state and does not
    // pass through Stand, which would do it.
    fixgunanglebystand();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_FlyToSky);
    SetAnimParam(S::FlyShoot_Fly);
    FlyShootModel* fly = FlyShootModel::self;
    if (fly) targetPos = fly->targetPos;
    if (GameObject* cam = flyInCamera.get()) {
        cam->SetActive(true);
        const Vector3 c = cam->transform().position();
        cam->transform().SetPosition(Vector3(transform().position().x + (fly ? fly->cameraDeepth : 0.f), c.y, c.z));
    }
    Vector3 p = transform().position();
    // Takes the plane 1000 units up for the length of the cut; EndFlyInCut brings it back.
    p.y += 1000.f;
    transform().SetPosition(p);
    // Made once as a child of the plane and reused for later cuts, until OnDisable destroys it.
    if (!flyChangeAniCloud && CommonObj::self && CommonObj::self->FlyModelChangeAni) {
        const Prefab* cloud = CommonObj::self->FlyModelChangeAni.get();
        if (GameObject* go = cloud ? GameObject::Instantiate(*cloud, &transform()) : nullptr)
            flyChangeAniCloud = go->GetComponentInChildren<Animator>(true);
        else
            Log::Error("FollowC: the fly-in cloud template \"", CommonObj::self->FlyModelChangeAni.path(),
                       "\" could not be made");
    }
    if (Animator* cloud = flyChangeAniCloud.get()) cloud->gameObject().SetActive(true);
    if (GamePanel* hud = GamePanel::self) {
        Show(hud->nomalPanel, false);
        Show(hud->taskTopShow, false);
        Show(hud->pauseObj, false);
    }
}

void FollowC::UpdateFlyTouchMove() {
    if (!FlyModel()) return;
    FlyShootModel* fly = FlyShootModel::self;
    // While the cloud is showing there is no steering. A tenth of the way through its clip the
    // background is changed, once, and at the end the cut is closed, which also hides the cloud.
    if (Animator* cloud = flyChangeAniCloud.get(); cloud && cloud->gameObject().activeInHierarchy()) {
        const float t = cloud->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (t > 0.1f && !beChangeFlyAni) {
            beChangeFlyAni = true;
            if (fly) fly->SetChangeFlyBackGround();
        }
        if (t >= 1.f) EndFlyInCut();
        return;
    }
    if (!fly || fly->curFlyModelState != FlyModelState::Fly_Run || !BeControlMove) return;
    UpdateTouchMove(CameraMgr::self ? CameraMgr::self->thisCamera.get() : nullptr);
    DoMoveTouch();
    // Runs last, so whatever the drag did, the frame ends with the plane inside the area.
    AdjustPostion();
}

void FollowC::EndFlyInCut() {
    Camera* cutCam = flyInCamera ? flyInCamera->GetComponentInChildren<Camera>(true) : nullptr;
    Camera* mainCam = Camera::main();
    if (Animator* cloud = flyChangeAniCloud.get()) cloud->gameObject().SetActive(false);
    if (cutCam && mainCam) {
        // The plane's point on the cut camera's screen is turned back into a world point through
        // the main camera, so it seems to stay put when the picture switches. This has to happen
        // before the cut camera is hidden.
        const Vector3 s = cutCam->WorldToScreenPoint(transform().position());
        transform().SetPosition(mainCam->ScreenToWorldPoint(s));
    } else if (!cutCam) {
        Log::Error("FollowC: plane ", gameObject().name(), " has no fly-in camera; it is placed straight in the area");
    }
    Show(flyInCamera, false);
    beChangeFlyAniOver = true;
    FlyShootModel* fly = FlyShootModel::self;
    if (Transform* goal = fly ? fly->targetPos.get() : nullptr) {
        // The plane may be destroyed before the tween is over, so the callback holds a Ref and
        // tests it, not a bare this.
        Ref<FollowC> me(this);
        Tweens::Move(transform(), goal->position(), 0.5f).OnComplete([me] {
            if (FollowC* p = me.get()) p->beChangeFlyAniOver = true;
        });
    }
}

void FollowC::SetFlyControl(bool BeCon) {
    BeControlMove = BeCon;
    Show(flyShoot, BeCon);
    // SetAnimParam does not test for death, and without this line a dead plane would go back to a
    // flying state.
    if (curStateType == S::Dead) return;
    SetAnimParam(BeCon ? S::FlyShoot_Attack : S::FlyShoot_Idle);
}

void FollowC::SetFlyModelComeIn() {
    if (curStateType != S::Dead) SetAnimParam(S::FlyShoot_In);
    FlyShootModel* fly = FlyShootModel::self;
    const Vector3 goal = fly && fly->targetPos ? fly->targetPos->position() : transform().position();
    // Starts 30 units short of the goal and covers them in 2 seconds: a goal at z 50 means a start
    // at 20.
    transform().SetPosition(goal - Vector3(0.f, 0.f, 30.f));
    Ref<FollowC> me(this);
    Tweens::Move(transform(), transform().position() + Vector3(0.f, 0.f, 30.f), 2.f).OnComplete([me] {
        FollowC* p = me.get();
        if (!p) return;
        // With standby over, Update reaches SetCheckAnimState again, which waits for the Ready
        // clip to end and then starts Fly_Run.
        p->isstandby = false;
        if (p->curStateType != S::Dead) p->SetAnimParam(S::FlyShoot_Ready);
    });
}

void FollowC::ShowFlyComeInAni() {
    Data* d = Data::self;
    if (FlyComeInAni && d && d->objectPool) d->objectPool->SetSpawn(FlyComeInAni, transform().position());
}

void FollowC::UpdateTouchMove(Camera* cameraT) {
    FollowC* plane = self ? self : this;
    if (Application::platform() == RuntimePlatform::Android) {
        if (Input::touchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            // Only a moving finger counts. One that rests is handled like a release, which clears
            // the stored points, so the next movement begins a new drag.
            if (t.phase == TouchPhase::Moved) {
                plane->SetFlyShootModelMove(cameraT, Vector3(t.position.x, t.position.y, 0.f), true);
                return;
            }
        }
        plane->SetFlyShootModelMove(cameraT, Vector3::zero(), false);
        return;
    }
    const Vector2 m = Input::mousePosition();
    plane->SetFlyShootModelMove(cameraT, Vector3(m.x, m.y, 0.f), Input::GetMouseButton(0));
}

void FollowC::SetFlyShootModelMove(Camera* cameraT, Vector3 touchPos, bool beTouch) {
    if (!beTouch || !cameraT) {
        if (beTouchPoint) {
            // Forgets the old points, so that putting the finger down elsewhere does not make the
            // plane jump there.
            lastTouch = Vector3::zero();
            nowTouch = Vector3::zero();
        }
        beTouchPoint = false;
        return;
    }
    const Transform& ct = cameraT->transform();
    const Vector3 c = ct.position();
    const Vector3 d = cameraT->ScreenPointToRay(touchPos).direction;
    const Vector3 f = ct.forward();
    const float px = transform().position().x;
    const float k = c.x - px;
    const float ay = Tool::GetAngleToRadian(Vector3::Angle(f, Vector3(d.x, d.y, 0.f)));
    const float az = Tool::GetAngleToRadian(Vector3::Angle(f, Vector3(d.x, 0.f, d.z)));
    // Finds where the ray through the touch meets the plane's own x, for a camera that looks along
    // x. k is the distance to it along x: with k 10 and a ray 45 degrees upwards the point lies 10
    // above the camera.
    const float y = c.y + k * Sign(d.y) * std::tan(ay);
    const float z = c.z + k * Sign(d.z) * std::tan(az);
    beTouchPoint = true;
    // Zero stands for no point yet. The first two samples of a drag only fill the pair, and the
    // first step queued is the third point minus the second.
    const bool hadLast = !(lastTouch == Vector3::zero());
    lastTouch = nowTouch;
    nowTouch = Vector3(px, y, z);
    if (hadLast) movePosList.push_back(nowTouch - lastTouch);
}

void FollowC::DoMoveTouch() {
    const float dt = Tool::deltaTime;
    // With nothing to do, or after a long rest, the speed falls back to its base value and the
    // plane stays still this frame.
    if (movePosList.empty() || StayNoMove()) {
        curFlyMoveSpeed = flyMoveSpeed;
        return;
    }
    curFlyMoveSpeed += flyMoveASpeed * dt;
    // The distance allowed this frame. With a budget of 1 and queued steps of 0.4, 0.4 and 0.4,
    // two are flown whole, 0.2 of the third follows, and the other 0.2 waits at the front of the
    // queue.
    const float budget = curFlyMoveSpeed * dt;
    float used = 0.f;
    size_t done = 0;
    while (done < movePosList.size()) {
        Vector3& v = movePosList[done];
        const float len = v.magnitude();
        if (len < budget - used) {
            transform().Translate(v, Space::World);
            used += len;
            ++done;
            continue;
        }
        const Vector3 part = v.normalized() * (budget - used);
        transform().Translate(part, Space::World);
        v = v - part;
        break;
    }
    // Finished steps are removed after the loop, so the indexes stay right while it runs; a step
    // flown in part is kept with what remains of it.
    movePosList.erase(movePosList.begin(), movePosList.begin() + static_cast<std::ptrdiff_t>(done));
}

bool FollowC::StayNoMove() {
    // Time adds up while the step at the front is shorter than 0.1. After half a second the answer
    // is true for one frame and the count starts again; a longer step or an empty queue clears it.
    if (!movePosList.empty() && movePosList.front().magnitude() < 0.1f) {
        stayNoMove += Tool::deltaTime;
        if (stayNoMove >= 0.5f) {
            stayNoMove = 0.f;
            return true;
        }
        return false;
    }
    stayNoMove = 0.f;
    return false;
}

void FollowC::AdjustPostion() {
    FlyShootModel* fly = FlyShootModel::self;
    if (!fly) return;
    Vector3 p = transform().position();
    // Keeps a margin of 1 inside the camera's area: cameraLimitZ 10 and cameraZArea 40 allow z
    // from 11 to 49. The area has to be at least 2 wide for the two limits not to cross.
    const float zHi = fly->cameraLimitZ + fly->cameraZArea - 1.f;
    const float zLo = fly->cameraLimitZ + 1.f;
    const float yHi = fly->cameraLimitY + fly->cameraYArea - 1.f;
    const float yLo = fly->cameraLimitY + 1.f;
    if (p.z > zHi)
        p.z = zHi;
    else if (p.z < zLo)
        p.z = zLo;
    if (p.y > yHi)
        p.y = yHi;
    else if (p.y < yLo)
        p.y = yLo;
    transform().SetPosition(p);
}
