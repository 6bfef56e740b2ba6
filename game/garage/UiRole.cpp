/*
 * Runs a garage model's animator as a chain of timed steps guarded by flags. OnEnable clears the
 * flags and starts CheckAppear, which leads through showRoleAppear and ShowAppearSpecialAni to
 * SetShowSpecialAni, the same method that is registered for outside calls. Short routines lower
 * the locks again, while Update polls the current clip and moves a finished one on. Tanks are
 * steered by the integer StateI and planes by one bool per state. The overlay effects are started
 * in SetAnimParam and advanced from SetCheckAnimState, so both must stay in step.
 */
#include "game/garage/UiRole.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/UiSnowMan.h"
#include "game/player/AddAnimaEffect.h"

#include <vector>

using namespace eng;

namespace {

// stopcurAni clears these before SetAnimParam raises the flag of the new plane state.
constexpr const char* kPlaneBools[] = {"isstand",   "ismoving",      "isbacking",      "istofly",     "isattacking",
                                       "ishurting", "isspecialhurt", "isspecialstand", "isspecialfly"};

// An unset slot is skipped, so a model without that effect needs no special case.
void ResetEffect(const Ref<AddAnimaEffect>& e) {
    if (AddAnimaEffect* a = e.get()) {
        a->SetInitAnima();
        a->gameObject().SetActive(false);
    }
}

// A negative value turns into a huge size_t, so the single comparison covers both ends of the
// range.
std::string StateNameOf(Player::StateEnum s) {
    const auto i = static_cast<size_t>(s);
    return i < Player::StateName.size() ? Player::StateName[i] : std::string();
}

} // namespace

void UiRole::Register(TypeBuilder<UiRole>& t) {
    t.field("roleType", &UiRole::roleType)
        .field("myAnimator", &UiRole::myAnimator)
        .field("SpecialAniDelay", &UiRole::SpecialAniDelay)
        .field("SpecialDelayTM", &UiRole::SpecialDelayTM)
        .field("soundDelayTM", &UiRole::soundDelayTM)
        .field("specialTankStateEnum", &UiRole::specialTankStateEnum)
        .field("specialPlaneStateEnum", &UiRole::specialPlaneStateEnum)
        .field("beHuangJin", &UiRole::beHuangJin)
        .field("TankShakeCameraTime", &UiRole::TankShakeCameraTime)
        .field("appearEffect_HuangJin", &UiRole::appearEffect_HuangJin)
        .field("beBinXue", &UiRole::beBinXue)
        .field("downTM", &UiRole::downTM)
        .field("appearEffect_BinXue", &UiRole::appearEffect_BinXue)
        .field("upEffect_BinXue", &UiRole::upEffect_BinXue)
        .field("specialEffect_BinXue", &UiRole::specialEffect_BinXue)
        .field("Tank7ShakeCameraTime", &UiRole::Tank7ShakeCameraTime)
        .field("snowManAppearTM", &UiRole::snowManAppearTM)
        .field("uiSnowManSpawn", &UiRole::uiSnowManSpawn)
        .field("beSpecialActionStopRound", &UiRole::beSpecialActionStopRound)
        .method("SetShowSpecialAni", &UiRole::SetShowSpecialAni);
}

bool UiRole::GarageScreenActive() {
    return PanelSelectTank::bePanelActive() || PanelSelectPlane::bePanelActive() || PanelTankUpdate::bePanelActive() ||
           PanelPlaneUpdate::bePanelActive();
}

void UiRole::SetGarageRound(bool on) {
    if (PanelCarport* g = PanelCarport::self)
        if (CameraChange* cam = g->camerachange.get()) cam->SetRoundSelf(on);
}

// Only switches the shake object on; nothing in this class switches it off.
void UiRole::ShakeGarageCamera() {
    if (PanelCarport* g = PanelCarport::self)
        if (GameObject* shake = g->ShakeCamera.get()) shake->SetActive(true);
}

// Each enabling replays the entrance from scratch, so the once-only flags, such as the two camera
// shake flags, are reset here and nowhere else.
void UiRole::OnEnable() {
    beAppearAni = beShowAppearAni = beShowSpecialAni = beSpecialAudioClip = false;
    beTank_Shake = beTank7UpAni = beTank7ShakeCamera = false;
    beFirstSpecialAni = true;
    ResetEffect(appearEffect_HuangJin);
    ResetEffect(appearEffect_BinXue);
    ResetEffect(upEffect_BinXue);
    ResetEffect(specialEffect_BinXue);
    if (GameObject* snow = uiSnowManSpawn.get()) snow->SetActive(false);
    // The flags, effects and snowmen are reset even for a model without an animator; only the
    // playing is skipped.
    if (!myAnimator) return;
    const bool garage = GarageScreenActive();
    if (roleType == RoleType::T_Tank && (beHuangJin || beBinXue)) {
        if (garage) {
            SetAnimParam(Player::StateEnum::PaQi);
            if (beBinXue) Tool::SetCoroutine(this, BindLive(this, &UiRole::ShowSnowMen), snowManAppearTM, false);
        } else {
            SetAnimParam(Player::StateEnum::Move);
        }
    }
    // Runs for planes and ordinary tanks too; outside the garage screens no entrance is scheduled
    // from here.
    if (garage) StartRoutine(CheckAppear());
}

void UiRole::ShowSnowMen() {
    if (GameObject* snow = uiSnowManSpawn.get()) snow->SetActive(true);
}

// Gives a screen half a second to call showRoleAppear itself. If it does so at 0.2 s,
// beShowAppearAni is already set at 0.5 s and the entrance is not started twice.
Routine UiRole::CheckAppear() {
    beAppearAni = true;
    co_await WaitSeconds{0.5f};
    if (!beShowAppearAni) showRoleAppear(nullptr, false);
}

// With the default times an entrance begun by CheckAppear at 0.5 s reaches the special animation
// at about 1.1 s, after SpecialAniDelay of 0.6 s.
void UiRole::showRoleAppear(std::function<void()> endAction, bool moveEnd) {
    (void)endAction;
    if (!myAnimator) return;
    beAppearAni = true;
    beShowAppearAni = true;
    if (gameObject().activeInHierarchy()) StartRoutine(ShowAppearSpecialAni());
    // Tank index 4 climbs whatever beHuangJin says; that flag adds the overlay effect and the
    // camera shake.
    if (roleType == RoleType::T_Tank && roleI == 4) {
        if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Role1_5);
        SetAnimParam(Player::StateEnum::PaQi);
    }
    // Lets SetCheckAnimState go on from PaQi to the rise. CheckAppear passes false, so its
    // entrance does not raise this flag.
    if (roleType == RoleType::T_Tank && beBinXue && moveEnd) beTank7UpAni = true;
}

Routine UiRole::ShowAppearSpecialAni() {
    co_await WaitSeconds{SpecialAniDelay};
    // Must be lowered before the call below, because SetShowSpecialAni returns at once while
    // beAppearAni is set.
    beAppearAni = false;
    if (gameObject().activeInHierarchy()) SetShowSpecialAni();
}

// Ignored during the entrance and while an earlier special animation holds its lock. The voice has
// its own lock: with the defaults, a second call 2.6 s after the first plays the animation (2.5 s
// lock) but stays silent (3 s lock).
void UiRole::SetShowSpecialAni() {
    if (!myAnimator || beShowSpecialAni || beAppearAni) return;
    beShowSpecialAni = true;
    StartRoutine(ShowSpecialAniDelay());
    if (roleType == RoleType::T_Plane) {
        SetAnimParam(specialPlaneStateEnum);
    } else {
        SetAnimParam(specialTankStateEnum);
        if (beBinXue) {
            // The first special after enabling stops the turning regardless of the setting; later
            // ones do so only with beSpecialActionStopRound. SetCheckAnimState starts it again
            // when the clip has ended.
            if (beFirstSpecialAni || beSpecialActionStopRound) SetGarageRound(false);
            if (GameObject* snow = uiSnowManSpawn.get())
                for (UiSnowMan* man : snow->GetComponentsInChildren<UiSnowMan>(true))
                    man->SetState(UiSnowMan::StateEnum::UI);
        }
    }
    // Cleared only after the test above has used it.
    beFirstSpecialAni = false;
    SetShowSpecialAudioClip();
}

Routine UiRole::ShowSpecialAniDelay() {
    co_await WaitSeconds{SpecialDelayTM};
    beShowSpecialAni = false;
    beAppearAni = false;
}

void UiRole::SetShowSpecialAudioClip() {
    if (beSpecialAudioClip) return;
    // The lock is taken before the manager and the index are checked, so a role without a voice
    // line holds it as well.
    beSpecialAudioClip = true;
    StartRoutine(SpecialAudioClipDelay());
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!s) return;
    const auto& voices = roleType == RoleType::T_Plane ? s->E_UI_Plane : s->E_UI_Tank;
    // An index outside the list plays nothing: with four voices, roleI 4 is silent.
    if (roleI >= 0 && roleI < static_cast<int>(voices.size())) s->SetPlayEffectAC(voices[roleI]);
}

Routine UiRole::SpecialAudioClipDelay() {
    co_await WaitSeconds{soundDelayTM};
    beSpecialAudioClip = false;
}

void UiRole::SetAnimParam(Player::StateEnum state) {
    Animator* a = myAnimator.get();
    if (!a) return;
    // The variant is chosen before StateI changes, so the animator already has it when it enters
    // the state.
    if (state == Player::StateEnum::Skill) a->SetInteger("SkillI", 0);
    if (state == Player::StateEnum::Attack) a->SetInteger("AttackI", 0);
    // The animator receives the enum's number, so reordering Player::StateEnum would select other
    // states.
    a->SetInteger("StateI", static_cast<int>(state));
    if (beBinXue) {
        // Moving has no overlay effect; beUp is dropped so that the rise cannot follow again until
        // it is asked for.
        if (state == Player::StateEnum::Move) {
            a->SetBool("beUp", false);
            return;
        }
        if (state == Player::StateEnum::PaQi) {
            if (AddAnimaEffect* e = appearEffect_BinXue.get()) e->SetAddAnima(a, "PaQi");
            a->SetBool("beUp", false);
        } else if (AddAnimaEffect* e = specialEffect_BinXue.get()) {
            // States other than Move and PaQi share this one effect and pick its animation by
            // state name.
            e->SetAddAnima(a, StateNameOf(state));
        }
    }
    if (beHuangJin && state == Player::StateEnum::PaQi)
        if (AddAnimaEffect* e = appearEffect_HuangJin.get()) e->SetAddAnima(a, "PaQi");
}

void UiRole::stopcurAni() {
    if (Animator* a = myAnimator.get())
        for (const char* b : kPlaneBools)
            a->SetBool(b, false);
}

// Clears the old flags first, since a bool left on would compete with the new one. A state without
// a case ends with no flag raised.
void UiRole::SetAnimParam(FollowC::StateEnum state) {
    Animator* a = myAnimator.get();
    if (!a) return;
    stopcurAni();
    using S = FollowC::StateEnum;
    const char* flag = nullptr;
    switch (state) {
    case S::Stand:
        flag = "isstand";
        break;
    case S::Move:
        flag = "ismoving";
        break;
    case S::MoveBack:
        flag = "isbacking";
        break;
    case S::ToFly:
        flag = "istofly";
        break;
    case S::Attack:
        flag = "isattacking";
        break;
    case S::Hurt:
        flag = "ishurting";
        break;
    case S::SpecialHurt:
        flag = "isspecialhurt";
        break;
    case S::SpecialStand:
        flag = "isspecialstand";
        break;
    case S::SpecialFly:
        flag = "isspecialfly";
        break;
    case S::Dead:
        flag = "isdead";
        break;
    default:
        break;
    }
    if (flag) a->SetBool(flag, true);
}

void UiRole::Update() {
    SetCheckAnimState();
}

void UiRole::SetCheckAnimState() {
    Animator* a = myAnimator.get();
    if (!a) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // An unnamed clip would pass the "not Move" test below and could send the tank to Move too
    // early.
    if (info.name.empty()) return;
    // Counts in clip lengths, not seconds: in a 2 s clip, a shake time of 0.7 falls at 1.4 s.
    const float t = info.normalizedTime;
    if (roleType == RoleType::T_Plane) {
        // Each plane clip other than Stand returns to Stand after one full pass.
        if (!info.IsName("Stand") && t >= 1.f) SetAnimParam(FollowC::StateEnum::Stand);
        return;
    }
    // The ice-snow tank's PaQi is kept out of the return to Move below; its end only starts the
    // rise, and only once per request.
    if (beBinXue && info.IsName("PaQi")) {
        if (t >= 1.f && beTank7UpAni) {
            beTank7UpAni = false;
            a->SetBool("beUp", true);
            if (AddAnimaEffect* e = upEffect_BinXue.get()) e->SetAddAnima(a, "Up");
        }
    } else if (!info.IsName("Move")) {
        // The test is "at or past", because a frame rarely hits the exact time; the flag keeps
        // later frames from shaking again.
        if (info.IsName("Up") && !beTank7ShakeCamera && t >= Tank7ShakeCameraTime) {
            beTank7ShakeCamera = true;
            ShakeGarageCamera();
        }
        if (t >= 1.f) {
            // Turning resumes after any finished clip that reaches this branch, also when nothing
            // had stopped it.
            SetGarageRound(true);
            SetAnimParam(Player::StateEnum::Move);
        }
    }
    // Still uses the clip read at the top, even if Move was just requested. A jump from 0.6 to
    // 1.05 in one frame therefore still gives the shake at 0.7.
    if (beHuangJin && info.IsName("PaQi")) {
        if (AddAnimaEffect* e = appearEffect_HuangJin.get()) e->UpdateAnima();
        if (!beTank_Shake && t >= TankShakeCameraTime) {
            beTank_Shake = true;
            ShakeGarageCamera();
        }
    } else if (beBinXue) {
        // Finished or unused effects are inactive and are skipped.
        for (const auto* e : {&appearEffect_BinXue, &upEffect_BinXue, &specialEffect_BinXue})
            if (AddAnimaEffect* x = e->get(); x && x->gameObject().activeSelf()) x->UpdateAnima();
    }
}
