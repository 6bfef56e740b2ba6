/*
 * Presents a newly won vehicle and closes by itself after a while. OpenPanel stores the role and
 * activates the panel; OnEnable then shows the model and picture, plays the sound and starts
 * CloseLater. That routine first keeps the panel locked, then sets beExit so that the player may
 * leave, and at last closes it. ExitPanel obeys beExit for the player and the routine alike.
 */
#include "game/shop/PanelFlowerGet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/SoundEffectMgr.h"

using namespace eng;

PanelFlowerGet* PanelFlowerGet::self = nullptr;

void PanelFlowerGet::Register(TypeBuilder<PanelFlowerGet>& t) {
    t.base<PanelBase>()
        .field("showTanks", &PanelFlowerGet::showTanks)
        .field("showPlane", &PanelFlowerGet::showPlane)
        .field("RewardRoleIMG", &PanelFlowerGet::RewardRoleIMG)
        .field("RewardRoleSPRs", &PanelFlowerGet::RewardRoleSPRs)
        .method("ExitPanel", &PanelFlowerGet::ExitPanel);
}

void PanelFlowerGet::Awake() {
    self = this;
    SetControlPhoneBack();
}

void PanelFlowerGet::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelFlowerGet::bePanelActive() {
    return IsShown(self);
}

void PanelFlowerGet::OpenPanel(Role role) {
    if (PanelFlowerGet* panel = FindPanel(self, panelName))
        panel->openPanel(role);
    else
        Log::Warning("PanelFlowerGet: no panel \"", panelName, "\"; the vehicle is granted without its show");
}

void PanelFlowerGet::openPanel(Role r) {
    // Stored before the activation, because OnEnable reads the role from this member.
    role = r;
    if (gameObject().activeSelf()) {
        // Already showing: show the new vehicle and count its four seconds afresh.
        OnEnable();
        return;
    }
    gameObject().SetActive(true);
}

void PanelFlowerGet::OnEnable() {
    beExit = false;
    OpenRewardRole(role);
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_LotteryGet);
    // A timer left from an earlier vehicle would unlock and close the panel too soon for the new
    // one.
    StopAllRoutines();
    StartRoutine(CloseLater());
}

void PanelFlowerGet::OpenRewardRole(Role r) {
    const bool plane = r.roleType == RoleType::T_Plane;
    // Both displays are hidden first, so a tank shown earlier does not remain beside a plane, or
    // the other way round.
    if (ShowTanks* tanks = showTanks.get()) tanks->gameObject().SetActive(false);
    if (ShowPlanes* planes = showPlane.get()) planes->gameObject().SetActive(false);
    if (plane) {
        if (ShowPlanes* planes = showPlane.get()) {
            planes->gameObject().SetActive(true);
            planes->showPlanes(r.roleI);
        }
    } else if (ShowTanks* tanks = showTanks.get()) {
        tanks->gameObject().SetActive(true);
        tanks->showTanks(r.roleI);
    }
    // Pictures are ordered tank 0, plane 1, the reverse of headimg in PanelBuyRoleTips.
    const size_t pic = plane ? 1 : 0;
    if (Image* img = RewardRoleIMG.get(); img && pic < RewardRoleSPRs.size()) img->sprite = RewardRoleSPRs[pic];
}

Routine PanelFlowerGet::CloseLater() {
    co_await WaitSeconds{kLockSeconds};
    // Must be set before the final ExitPanel, which does nothing while it is false.
    beExit = true;
    co_await WaitSeconds{kShowSeconds};
    ExitPanel();
}

void PanelFlowerGet::ExitPanel() {
    // During the lock a press of back is dropped, not remembered, and has to be repeated.
    if (beExit) gameObject().SetActive(false);
}

void PanelFlowerGet::BtnBack() {
    ExitPanel();
}
