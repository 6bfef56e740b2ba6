/*
 * Offers a role for a watched video and writes the trial into the saved record. OpenPanel stores
 * the role and shows the panel, the watch button passes VideoWatched to ADControl, and a
 * successful result marks the record, saves it and redraws PanelSelectTank. Closing the panel
 * without a video changes no record.
 */
#include "game/garage/PanelTryRoleByVideo.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/ADControl.h"
#include "game/ui/GamePanel.h"

using namespace eng;

PanelTryRoleByVideo* PanelTryRoleByVideo::self = nullptr;

void PanelTryRoleByVideo::Awake() {
    self = this;
    AddEventListener({btnWatch, btnClose});
    SetControlPhoneBack();
}

void PanelTryRoleByVideo::OnButtonClick(GameObject* go) {
    if (!go) return;
    if (go == btnWatch.get())
        OnClickToWatchVideo();
    else if (go == btnClose.get())
        BtnBack();
}

void PanelTryRoleByVideo::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelTryRoleByVideo::OpenPanel(RoleType roleType, int roleI) {
    // The lines below go through self, so they rely on FindPanel leaving it set whenever it
    // returns a panel.
    if (!FindPanel(self, panelName)) return;
    self->roleType = roleType;
    self->roleI = roleI;
    self->gameObject().SetActive(true);
}

bool PanelTryRoleByVideo::bePanelActive() {
    return IsShown(self);
}

void PanelTryRoleByVideo::OnClickToWatchVideo() {
    PlayBtnBackSound();
    if (ADControl* ad = ADControl::instance)
        ad->SetWatchVideo(static_cast<int>(WatchVideoSite::冰雪机甲试用),
                          BindLive(this, &PanelTryRoleByVideo::VideoWatched));
}

void PanelTryRoleByVideo::VideoWatched(bool ok) {
    // A failed video leaves the panel open, so the player can try again or close it.
    if (!ok) return;
    gameObject().SetActive(false);
    Data* d = Data::self;
    // The trial works on tank records.
    Data::SavePlayer* rec = d ? d->GetSavePlayer(RoleType::T_Tank, roleI) : nullptr;
    const Data::PlayerProperty* prop = d ? d->GetPlayerProperty(RoleType::T_Tank, roleI) : nullptr;
    if (rec) {
        rec->beTryByVideo = true;
        if (prop) {
            // With BaseHp 1000, HpAddWithLevel 200 and level 3 this gives 1600. The sum is made in
            // 64 bits and then clamped to 0 and the largest int.
            const long long hp = prop->BaseHp + static_cast<long long>(prop->HpAddWithLevel) * rec->level;
            rec->Hp = rec->MaxHp = hp > 2147483647LL ? 2147483647 : hp < 0 ? 0 : static_cast<int>(hp);
        }
        d->SetSaveData();
    }
    ADControl::SetBXJJTryTimesByVideo(ADControl::BXJJTryTimesByVideo() + 1);
    if (PanelSelectTank::self) PanelSelectTank::self->showDetials(false);
}

void PanelTryRoleByVideo::BtnBack() {
    PlayBtnBackSound();
    gameObject().SetActive(false);
    // While GamePanel shows, closing also lifts the pause; elsewhere the pause state is left
    // alone.
    if (GamePanel::bePanelActive()) TimeScale::SetPause(false);
}

void PanelTryRoleByVideo::Register(TypeBuilder<PanelTryRoleByVideo>& t) {
    t.base<PanelBase>()
        .field("btnWatch", &PanelTryRoleByVideo::btnWatch)
        .field("btnClose", &PanelTryRoleByVideo::btnClose)
        .method("OnClickToWatchVideo", &PanelTryRoleByVideo::OnClickToWatchVideo)
        .method("BtnBack", &PanelTryRoleByVideo::BtnBack);
}
