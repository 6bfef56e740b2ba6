/*
 * Fills a carport with vehicle models and moves it in and out of view. Awake copies a template
 * under each rolesItem parent, and one index then stands for the same vehicle in rolesItem, roles
 * and uiRoles. ShowChangeRoles or ShowTanks stores the chosen index in roleI, which the slide-in,
 * the special animation and the turning rely on, so the choice comes first. A single tween,
 * slide_, carries the whole carport, and when a slide-in ends the current vehicle plays its
 * appearance.
 */
#include "game/garage/CarportRoles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonObj.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/UiRole.h"
#include "game/level/UICamera.h"

using namespace eng;

void CarportRoles::Register(TypeBuilder<CarportRoles>& t) {
    t.field("roleType", &CarportRoles::roleType)
        .field("uiRoles", &CarportRoles::uiRoles)
        .field("rolesItem", &CarportRoles::rolesItem)
        .field("cameraTF", &CarportRoles::cameraTF)
        .field("MoveOutTime", &CarportRoles::MoveOutTime)
        .field("Tank6ComeInAudio", &CarportRoles::Tank6ComeInAudio)
        .field("Tank7ComeInAudio", &CarportRoles::Tank7ComeInAudio)
        .field("Tank6ComeInAni", &CarportRoles::Tank6ComeInAni)
        .field("Tank7ComeInAni", &CarportRoles::Tank7ComeInAni)
        .method("ShowSpecialAni", &CarportRoles::ShowSpecialAni)
        .method("hideRoles", &CarportRoles::hideRoles);
}

void CarportRoles::Awake() {
    const CommonObj* common = CommonObj::self;
    const std::vector<PrefabRef>* models = nullptr;
    // Any type other than T_Plane takes the tank models.
    if (common) models = roleType == RoleType::T_Plane ? &common->UiRole_Plane : &common->UiRole_Tank;
    if (!models) Log::Warning("CarportRoles \"", gameObject().name(), "\": no CommonObj; the carport stays empty");
    roles.clear();
    for (size_t i = 0; i < rolesItem.size(); ++i) {
        Transform* parent = rolesItem[i].get();
        const Prefab* prefab = models && i < models->size() ? (*models)[i].get() : nullptr;
        if (!parent || !prefab) {
            if (models) Log::Error("CarportRoles \"", gameObject().name(), "\": no model template or parent for ", i);
            // Keeps an empty entry for a slot that could not be filled; without it the later
            // models would move up and no longer match their index.
            roles.emplace_back();
            continue;
        }
        GameObject* copy = GameObject::Instantiate(*prefab, parent);
        if (UiRole* role = copy ? copy->GetComponent<UiRole>() : nullptr) role->setRoleI(static_cast<int>(i));
        roles.emplace_back(copy ? &copy->transform() : nullptr);
    }
    // Taken before any slide moves the carport: initPos is where each slide-in ends, and distance
    // is the depth at which EdgePoint asks for the view corners.
    initPos = transform().position();
    if (UICamera* cam = cameraTF.get())
        distance = Vector3::Distance(transform().position(), cam->transform().position());
    if (Transform* t = Tank6ComeInAni.get()) initTank6ComeAni = t->position();
}

void CarportRoles::OnEnable() {
    if (Transform* t = Tank6ComeInAni.get()) t->gameObject().SetActive(false);
    if (Transform* t = Tank7ComeInAni.get()) t->gameObject().SetActive(false);
}

void CarportRoles::Update() {
    // Puts the effect back at its first world position each frame, so it stays there while the
    // carport moves.
    if (Transform* t = Tank6ComeInAni.get()) t->SetPosition(initTank6ComeAni);
}

// True only for an index in range whose slot is assigned, so callers may dereference the slot
// afterwards.
bool CarportRoles::ValidSlot(int index) const {
    return index >= 0 && index < static_cast<int>(uiRoles.size()) && uiRoles[index];
}

// Null when no valid index is chosen, when Awake left the entry empty or when the model has no
// UiRole, so callers have to test the result.
UiRole* CarportRoles::CurrentRole() const {
    if (roleI < 0 || roleI >= static_cast<int>(roles.size())) return nullptr;
    Transform* model = roles[roleI].get();
    return model ? model->gameObject().GetComponent<UiRole>() : nullptr;
}

void CarportRoles::hideRoles() {
    for (const auto& slot : uiRoles)
        if (Transform* s = slot.get()) s->gameObject().SetActive(false);
}

void CarportRoles::ShowChangeRoles(int index) {
    if (!ValidSlot(index)) {
        Log::Error("CarportRoles \"", gameObject().name(), "\": no slot ", index);
        return;
    }
    roleI = index;
    hideRoles();
    PanelCarport* garage = PanelCarport::self;
    // Lets the pivot turn again in the camera's NOMAL phase, in case it was stopped.
    if (garage && garage->camerachange) garage->camerachange->SetRoundSelf(true);
    Transform* slot = uiRoles[index].get();
    slot->gameObject().SetActive(true);
    const UICamera* cam = cameraTF.get();
    const float camYaw = cam ? cam->transform().eulerAngles().y : 0.f;
    const bool tank = roleType == RoleType::T_Tank;
    // The yaw is set relative to the camera, so the vehicle shows the same side however far the
    // pivot has turned. With the camera at 90 degrees, the tank at index 2 gets 60 and the other
    // vehicles get 30.
    slot->SetRotation(Quaternion::Euler(0.f, camYaw - (tank && index == 2 ? 30.f : 60.f), 0.f));
    // Only a tank carport switches this object; a plane carport leaves it as it is.
    if (tank && garage && garage->tank7Ani) garage->tank7Ani->SetActive(index == kDropTankB);
}

void CarportRoles::ShowSpecialAni() {
    if (UiRole* role = CurrentRole()) role->SetShowSpecialAni();
}

void CarportRoles::ShowTanks(int index) {
    if (!ValidSlot(index)) {
        Log::Error("CarportRoles \"", gameObject().name(), "\": no slot ", index);
        return;
    }
    roleI = index;
    hideRoles();
    uiRoles[index]->gameObject().SetActive(true);
    // Unlike ShowChangeRoles, this path leaves the slot's rotation and the camera alone.
    if (UiRole* role = CurrentRole()) role->showRoleStand();
}

// Takes x and z from a view corner but keeps the carport's own height, so a slide to or from the
// point stays level while the carport rests at that height. Without a camera it returns the
// present position.
Vector3 CarportRoles::EdgePoint(int corner) const {
    Vector3 p = transform().position();
    UICamera* cam = cameraTF.get();
    if (!cam) return p;
    const auto corners = cam->GetCorners(distance);
    p.x = corners[corner].x;
    p.z = corners[corner].z;
    return p;
}

void CarportRoles::SlideOut(int corner) {
    slide_.Kill();
    slide_ = Tweens::Move(transform(), EdgePoint(corner), MoveOutTime);
}

void CarportRoles::moveLeftOutRoles() {
    // moveLeftInRoles uses the same corner 0, so a carport comes in where this one leaves; the
    // right pair shares corner 3.
    SlideOut(0);
}

void CarportRoles::moveRightOutRoles() {
    SlideOut(3);
}

void CarportRoles::SlideIn(int corner) {
    // Two of the tanks fall from above instead of sliding in from the side, so corner plays no
    // part for them.
    const bool drops = roleType == RoleType::T_Tank && (roleI == kDropTankA || roleI == kDropTankB);
    if (!drops) {
        DoRoleMoveIn(initPos, EdgePoint(corner), MoveOutTime, Ease::Linear);
        return;
    }
    SoundEffectMgr* sound = SoundEffectMgr::self;
    const auto& clip = roleI == kDropTankA ? Tank6ComeInAudio : Tank7ComeInAudio;
    if (sound && !clip.empty()) sound->SetPlayEffectAC(clip);
    if (Transform* effect = (roleI == kDropTankA ? Tank6ComeInAni : Tank7ComeInAni).get())
        effect->gameObject().SetActive(true);
    float time = 2.f * MoveOutTime;
    UiRole* role = CurrentRole();
    // The role's own downTM replaces the default fall time only if beBinXue is set and both the
    // model and the carport are active in the scene.
    if (role && role->beBinXue && role->gameObject().activeInHierarchy() && gameObject().activeInHierarchy())
        time = role->downTM;
    // Starts kDropHeight above the rest position; InExpo begins slowly and is fastest at the end,
    // like a fall.
    DoRoleMoveIn(initPos, initPos + Vector3(0.f, kDropHeight, 0.f), time, Ease::InExpo);
}

void CarportRoles::moveLeftInRoles() {
    SlideIn(0);
}

void CarportRoles::moveRightInRoles() {
    SlideIn(3);
}

TweenHandle CarportRoles::DoRoleMoveIn(const Vector3& rest, const Vector3& from, float time, Ease ease) {
    // An earlier slide is stopped before the carport is put at its start point, or it would go on
    // pulling the carport towards its own target.
    slide_.Kill();
    transform().SetPosition(from);
    slide_ =
        Tweens::Move(transform(), rest, time).SetEase(ease).OnComplete(BindLive(this, &CarportRoles::OnSlideInEnd));
    return slide_;
}

void CarportRoles::OnSlideInEnd() {
    UiRole* role = CurrentRole();
    // The vehicle may have been hidden while the slide ran; its appearance is then skipped.
    if (role && role->gameObject().activeInHierarchy() && gameObject().activeInHierarchy())
        role->showRoleAppear(nullptr, true);
}

// Returns an empty handle if roleI names no valid slot. Otherwise the slot makes a full turn every
// 5 seconds, 72 degrees a second, until the caller kills the returned handle, as no copy is kept
// here.
TweenHandle CarportRoles::SetRoleRotationRound() {
    if (!ValidSlot(roleI)) return {};
    Transform& slot = *uiRoles[roleI];
    return Tweens::RotateLocal(slot, slot.localEulerAngles() + Vector3(0.f, -360.f, 0.f), 5.f,
                               RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}
