/*
 * Offers one tank or plane that is not owned in exchange for watched videos. OpenPanel stores the
 * type and calls Refresh, which picks the role with CheckShowRoleI, draws the videos left and
 * hides the panel when no role is found. A finished video comes back through VideoWatched, which
 * saves the view, grants the role once enough are counted and calls Refresh again. roleType and
 * roleI carry the current offer between these steps.
 */
#include "game/garage/PanelVideoGetRole.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/ADControl.h"
#include "game/services/LogmentMgr.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <string>

using namespace eng;

PanelVideoGetRole* PanelVideoGetRole::self = nullptr;

namespace {

void Toast(const std::string& s) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(s);
}

// "{0}" and "{1}" of a format replaced.
std::string Format(std::string f, const std::string& a, const std::string& b = "") {
    // The search resumes behind the inserted text, so a value that contains its own placeholder
    // cannot loop forever. "{0}/{1}" with 3 and Tank becomes "3/Tank"; with one argument "{1}" is
    // replaced by nothing.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
        for (size_t at = f.find(key); at != std::string::npos; at = f.find(key, at + value.size()))
            f.replace(at, key.size(), value);
    return f;
}

} // namespace

void PanelVideoGetRole::RoleShow::Register(TypeBuilder<RoleShow>& t) {
    t.field("roleEnum", &RoleShow::roleEnum)
        .field("roleType", &RoleShow::roleType)
        .field("roleI", &RoleShow::roleI)
        .field("roleShow", &RoleShow::roleShow)
        .field("roleImageFill", &RoleShow::roleImageFill);
}

void PanelVideoGetRole::Awake() {
    self = this;
    AddEventListener({btnBack, btnVideo});
    SetControlPhoneBack();
}

void PanelVideoGetRole::OnDestroy() {
    if (self == this) self = nullptr;
}

int PanelVideoGetRole::CheckShowRoleI(RoleType type) {
    Data* d = Data::self;
    ADControl* ad = ADControl::instance;
    if (!d || !ad) return -1;
    const int count = type == RoleType::T_Plane ? Data::MaxFollowC : Data::MaxPlayer;
    for (int i = 0; i < count; ++i) {
        const Data::SavePlayer* rec = d->GetSavePlayer(type, i);
        // A level of 0 or below means not owned. A role without a save record is passed over.
        if (rec && rec->level <= 0 && ad->GetShowVideoToRole(type, i)) return i;
    }
    return -1;
}

void PanelVideoGetRole::OpenPanel(RoleType type) {
    // The lines below use self unchecked, so it must be set whenever FindPanel returns true.
    if (!FindPanel(self, panelName)) return;
    self->roleType = type;
    self->gameObject().SetActive(true);
    for (const auto& b : {self->btnBack, self->btnVideo})
        if (GameObject* g = b.get()) g->SetActive(false);
    // The buttons come a second later, so that a tap meant for the screen below does not land on them.
    Tool::SetCoroutine(self, BindLive(self, &PanelVideoGetRole::ShowButtons), 1.f, false);
    // Runs after the activation because it may hide the panel again; the other way round, an empty
    // panel would stay up when no role is on offer.
    self->Refresh();
}

void PanelVideoGetRole::ShowButtons() {
    for (const auto& b : {btnBack, btnVideo})
        if (GameObject* g = b.get()) g->SetActive(true);
}

bool PanelVideoGetRole::bePanelActive() {
    return IsShown(self);
}

void PanelVideoGetRole::Refresh() {
    roleI = CheckShowRoleI(roleType);
    if (roleI == -1) {
        gameObject().SetActive(false);
        return;
    }
    ADControl* ad = ADControl::instance;
    // The flag selects the count: true gives the videos required, false those already watched.
    // With 5 required and 2 watched the tip reads 3 and the fill is 3/5 = 0.6, so the fill shrinks
    // as videos are watched.
    const int need = ad ? ad->GetVideoGetRoleShowTime(roleType, roleI, true) : 0;
    const int done = ad ? ad->GetVideoGetRoleShowTime(roleType, roleI, false) : 0;
    if (Text* t = tip.get()) t->text = std::to_string(need - done);
    // The whole list is walked, so the picture of the previously offered role is switched off as
    // the new one comes on.
    for (const RoleShow& r : roleShows) {
        const bool mine = r.roleType == roleType && r.roleI == roleI;
        if (GameObject* g = r.roleShow.get()) g->SetActive(mine);
        // Without the controller both counts are 0, and the test on need avoids a division by
        // zero.
        if (Image* fill = r.roleImageFill.get(); mine && fill)
            fill->SetFillAmount(need > 0 ? static_cast<float>(need - done) / static_cast<float>(need) : 0.f);
    }
}

void PanelVideoGetRole::OnButtonClick(GameObject* go) {
    if (!go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnVideo.get())
        OnClickToWatchVideo();
}

void PanelVideoGetRole::BtnBack() {
    gameObject().SetActive(false);
}

void PanelVideoGetRole::OnClickToWatchVideo() {
    if (ADControl* ad = ADControl::instance)
        ad->SetWatchVideo(static_cast<int>(WatchVideoSite::观看视频获得机甲飞机),
                          BindLive(this, &PanelVideoGetRole::VideoWatched));
}

void PanelVideoGetRole::VideoWatched(bool ok) {
    ADControl* ad = ADControl::instance;
    // An unfinished video saves nothing, and roleI is -1 when the last Refresh found no role.
    if (!ok || !ad || roleI < 0) return;
    // Saved before the counts are read, so that this view can be among them. With 3 required, a
    // count of 2 asks for 1 more video and a count of 3 grants the role.
    ad->SaveVideoGetRole(roleType, roleI);
    const std::string name =
        LogmentMgr::GetLogmentItemName(LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Buy));
    const int need = ad->GetVideoGetRoleShowTime(roleType, roleI, true);
    const int done = ad->GetVideoGetRoleShowTime(roleType, roleI, false);
    if (done < need) {
        Toast(Format("再观看{0}次，可获得{1}！", std::to_string(need - done), name));
    } else {
        Toast(Format("观看成功，免费获得{0}！", name));
        if (Data::self) Data::self->UpRoleLv(roleType, roleI, 1);
        // The selection screens keep their own video buttons, so each one that exists is told
        // about the new role.
        if (PanelSelectTank::self) PanelSelectTank::self->UpdateVideoBtn();
        if (PanelSelectPlane::self) PanelSelectPlane::self->UpdateVideoBtn();
    }
    // Once the role has a level, CheckShowRoleI passes over it and the panel moves to the next
    // offer or closes. Otherwise the remaining count is redrawn.
    Refresh();
}

void PanelVideoGetRole::Register(TypeBuilder<PanelVideoGetRole>& t) {
    using P = PanelVideoGetRole;
    t.base<PanelBase>()
        .field("btnBack", &P::btnBack)
        .field("btnVideo", &P::btnVideo)
        .field("tip", &P::tip)
        .field("roleShows", &P::roleShows);
}
