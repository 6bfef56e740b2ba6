/*
 * Offers a treasure draw either for watched videos or for its cost. OpenPanel stores the kind in
 * type, and ShowDetails builds the view from it. A finished video goes through the callback in
 * OnClickFreeVideo, which sets the free-draw flag once enough has been watched. A paid draw goes
 * from BtnFind to StartLucky, with a detour through PanelTicketTips when the balance is short.
 * Both callbacks reach the panel through self, since it may be gone by the time they run.
 */
#include "game/shop/PanelLuckyVideo.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/services/ADControl.h"
#include "game/shop/LuckyData.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelTicketTips.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

PanelLuckyVideo* PanelLuckyVideo::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

// Any kind other than kNomal counts as the special hunt, the same split that ShowDetails makes.
WatchVideoType VideoKind(int kind) {
    return kind == PanelLucky::kNomal ? WatchVideoType::普通寻宝 : WatchVideoType::神秘夺宝;
}

// Replaces the first {0} and then the first {1}; a missing placeholder is skipped, so one-value
// texts can pass an empty b.
std::string Format(std::string text, const std::string& a, const std::string& b) {
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

} // namespace

void PanelLuckyVideo::Register(TypeBuilder<PanelLuckyVideo>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelLuckyVideo::btnBack)
        .field("btnFind", &PanelLuckyVideo::btnFind)
        .field("btnSpecialFind", &PanelLuckyVideo::btnSpecialFind)
        .field("btnFreeVideo", &PanelLuckyVideo::btnFreeVideo)
        .field("freeFind", &PanelLuckyVideo::freeFind)
        .field("freeSpecial", &PanelLuckyVideo::freeSpecial)
        .field("btnControl", &PanelLuckyVideo::btnControl)
        .field("watchVideoTip", &PanelLuckyVideo::watchVideoTip)
        .field("watchVideoTime", &PanelLuckyVideo::watchVideoTime)
        .field("watchVideoTimePercent", &PanelLuckyVideo::watchVideoTimePercent);
}

void PanelLuckyVideo::Awake() {
    self = this;
    AddEventListener({btnBack, btnFind, btnSpecialFind, btnFreeVideo});
    SetControlPhoneBack();
}

void PanelLuckyVideo::OnDestroy() {
    // Clears the pointer just for the instance it names, so a later panel's registration survives.
    if (self == this) self = nullptr;
}

void PanelLuckyVideo::OpenPanel(int kind) {
    PanelLuckyVideo* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelLuckyVideo: no panel \"", panelName, "\" under the UI canvas");
        return;
    }
    // type has to be set before ShowDetails, which reads it to choose the buttons and texts.
    panel->type = kind;
    panel->gameObject().SetActive(true);
    // The button group starts hidden on each opening, and the scheduled callback shows it after
    // kButtonsDelay.
    Show(panel->btnControl, false);
    Tool::SetCoroutine(
        panel, [panel] { Show(panel->btnControl, true); }, kButtonsDelay, false);
    panel->ShowDetails();
}

bool PanelLuckyVideo::bePanelActive() {
    return IsShown(self);
}

std::string PanelLuckyVideo::MoreVideosTip(int left) {
    return Format("再看{0}次，将获得免费夺宝机会！", std::to_string(left), "");
}

// Rebuilds the whole view from type and the video counters, so it can be called again after each
// video. The normal hunt needs one video and shows a fixed 0/1. For the special hunt, s is the
// count so far and m the quota: with s = 2 and m = 5 the tip names 5 and 3 left, the bar fills to
// 0.4 and the label reads 2/5.
void PanelLuckyVideo::ShowDetails() {
    const bool nomal = type == PanelLucky::kNomal;
    Show(freeFind, nomal);
    Show(btnFind, nomal);
    Show(freeSpecial, !nomal);
    Show(btnSpecialFind, !nomal);
    if (nomal) {
        if (Text* t = watchVideoTip.get()) t->text = "观看1次就可以免费获得普通的机会哦！";
        if (Image* im = watchVideoTimePercent.get()) im->SetFillAmount(0.f);
        if (Text* t = watchVideoTime.get()) t->text = "0/1";
        return;
    }
    const ADControl* ad = ADControl::instance;
    // Without an ADControl both numbers are 0, which gives 0/0 and an empty bar.
    const int s = ad ? ad->GetWatchVideoShowTime(WatchVideoType::神秘夺宝, false) : 0;
    const int m = ad ? ad->GetWatchVideoShowTime(WatchVideoType::神秘夺宝, true) : 0;
    if (Text* t = watchVideoTip.get())
        t->text = Format("观看{0}次就可以免费获得神秘夺宝的机会哦！\n就差{1}次了！", std::to_string(m),
                         std::to_string(m - s));
    // A quota of 0 or less (no limit) fills nothing rather than dividing by it.
    if (Image* im = watchVideoTimePercent.get())
        im->SetFillAmount(m > 0 ? static_cast<float>(s) / static_cast<float>(m) : 0.f);
    if (Text* t = watchVideoTime.get()) t->text = std::to_string(s) + "/" + std::to_string(m);
}

void PanelLuckyVideo::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    // Returning on null here keeps it from matching a button reference that is unset.
    if (!go) return;
    if (go == btnFreeVideo.get())
        OnClickFreeVideo();
    else if (go == btnFind.get())
        BtnFind(PanelLucky::kNomal);
    else if (go == btnSpecialFind.get())
        BtnFind(PanelLucky::kSpecial);
    else if (go == btnBack.get())
        BtnBack();
}

void PanelLuckyVideo::OnClickFreeVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    // The kind is copied now because type changes if the panel is reopened for the other hunt
    // before the video ends.
    const int kind = type;
    ad->SetControlWatchVideo(
        VideoKind(kind), WatchVideoSite::寻宝夺宝界面, false,
        [kind] {
            ADControl* control = ADControl::instance;
            if (kind == PanelLucky::kNomal) {
                Toast(kNomalFreeTip);
                ADControl::SetBeHasFreeNomalLucky(true);
                if (self) self->BtnBack();
            } else if (control && control->CheckWatchVideoShowTimeOver(WatchVideoType::神秘夺宝)) {
                // The special draw is granted when the day's quota is reached; before that the
                // player is told how many videos remain, for example 5 - 2 = 3.
                Toast(kSpecialFreeTip);
                ADControl::SetBeHasFreeSpecialLucky(true);
                if (self) self->BtnBack();
            } else if (control) {
                Toast(MoreVideosTip(control->GetWatchVideoShowTime(WatchVideoType::神秘夺宝, true) -
                                    control->GetWatchVideoShowTime(WatchVideoType::神秘夺宝, false)));
            }
            // Runs after the flag and counters have settled, even if BtnBack has just hidden the
            // panel, and so does the refresh of the entry panel.
            if (self) self->ShowDetails();
            if (PanelLucky::bePanelActive()) PanelLucky::self->updateLimitNum();
        },
        false);
}

// With enough balance the draw starts at once. Otherwise the shortage dialog receives a
// continuation that resumes at StartLucky, provided a panel still exists then.
void PanelLuckyVideo::BtnFind(int kind) {
    const LuckyData* tables = LuckyData::self;
    if (!tables) return;
    const LuckyData::CostLuckyDatas& cost = tables->Cost(kind);
    if (Data::self && Data::self->costMenoyEnough(cost.costType, cost.costNums)) {
        StartLucky(kind);
        return;
    }
    PanelTicketTips::AskForCost(cost.costType, cost.costNums, [kind] {
        if (self) self->StartLucky(kind);
    });
}

// Both the direct path and the shortage continuation end here, so the cap and the balance are
// tested again instead of relying on what BtnFind saw.
void PanelLuckyVideo::StartLucky(int kind) {
    // The day's cap holds here as at the entry panel.
    if (PanelLucky::CheckLimit(kind)) {
        Toast(PanelLucky::CapTip(kind));
        return;
    }
    const LuckyData* tables = LuckyData::self;
    if (!tables || !Data::self ||
        !Data::self->costMenoyEnough(tables->Cost(kind).costType, tables->Cost(kind).costNums))
        return;
    PanelLucky::AddLuckLimitNum(kind);
    BtnBack();
    // Comes after AddLuckLimitNum so that the entry panel refreshes with the new count.
    if (PanelLucky::bePanelActive()) PanelLucky::self->updateLimitNum();
    // The result panel draws and pays out rewards as it opens, so it must not be reached unless
    // the cost was taken.
    if (!PanelLucky::PayCost(kind)) return;
    PanelLucky::OpenResult(kind);
}

void PanelLuckyVideo::BtnBack() {
    gameObject().SetActive(false);
}
