/*
 * Runs a reward pop-up from request to callback. OpenPanel records the request, finds the
 * instance, copies the request into it and calls Refresh, which fills the slots and starts a timed
 * routine. That routine ends by showing the close button or by calling ExitPanel; a tap on the
 * button leads to ExitPanel too, and there the stored callback runs. They share the static self
 * pointer, set by Awake or by a lookup by name and cleared on destruction.
 */
#include "game/garage/PanelVideoGet.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ADControl.h"
#include "game/ui/UIGameItemObj.h"
#include "game/ui/UiMgr.h"

#include <utility>

using namespace eng;

PanelVideoGet* PanelVideoGet::self = nullptr;
std::vector<PanelVideoGet::Opening> PanelVideoGet::openings;

namespace {

// Without Data the engine's own wait is used, so the sequence still moves on.
Routine Wait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

} // namespace

void PanelVideoGet::Awake() {
    self = this;
    // The close button is a child of the pop-up and goes with it.
    if (GameObject* b = btnClose.get())
        if (auto* button = b->GetComponent<Button>())
            button->onClick.AddListener(BindLive(this, &PanelVideoGet::OnClickToBtnClose));
}

void PanelVideoGet::OnDestroy() {
    if (self == this) self = nullptr;
}

PanelVideoGet::~PanelVideoGet() {
    if (self == this) self = nullptr;
}

void PanelVideoGet::OpenPanel(const std::string& tip, const std::vector<GameItemData>& itemDataList, bool beBtn,
                              std::function<void()> callBack) {
    // Recorded before the lookup, so a request is listed even when no pop-up is found. The
    // callback is copied here because it is moved into the instance further down.
    openings.push_back({tip, itemDataList, beBtn, callBack});
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelVideoGet>();
    // Without the pop-up nothing shows and nothing is called back.
    if (!self) return;
    self->gameObject().SetActive(true);
    self->tip = tip;
    self->itemDataList = itemDataList;
    self->beBtn = beBtn;
    self->callBack = std::move(callBack);
    self->Refresh();
}

bool PanelVideoGet::ShowResultVideo(int level, std::function<void()> then) {
    ADControl* ad = ADControl::instance;
    if (!ad || !ad->CanWatchVideoByResultBack(level)) return false;
    ad->SetControlWatchVideo(
        WatchVideoType::普通结算, WatchVideoSite::结算强弹广告, false,
        [then = std::move(then)] {
            // The controller is fetched again because this runs after the video. The lambda is not
            // mutable, so the captured callback is passed on as a copy.
            if (ADControl* ad = ADControl::instance)
                OpenPanel("恭喜您观看视频成功，获得大量奖励", ad->GetWatchVideoReward(WatchVideoType::普通结算), true,
                          then);
        },
        false);
    return true;
}

bool PanelVideoGet::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelVideoGet::Refresh() {
    if (GameObject* b = btnClose.get()) b->SetActive(false);
    if (Text* t = rewardTip.get()) t->text = tip;
    float total = 0.f;
    for (int i = 0; i < static_cast<int>(gameItemList.size()); ++i) {
        UIGameItemObj* slot = gameItemList[i].get();
        if (!slot) continue;
        // Hidden first, so slots left over from a longer earlier list disappear.
        slot->gameObject().SetActive(false);
        // Items beyond the slots are not shown.
        if (i >= static_cast<int>(itemDataList.size())) continue;
        slot->gameObject().SetActive(true);
        slot->Init(static_cast<int>(itemDataList[i].itemEnum), itemDataList[i].itemNum);
        total += slot->delayShowTM;
    }
    // An earlier sequence must stop, or its timers would show the button or close the pop-up in
    // the middle of the new list.
    StopAllRoutines();
    StartRoutine(Sequence(total));
}

// With a total of 0.6 and the default delays, the tip shows at 0.9 s and the button at 1.4 s, or
// the pop-up closes at 2.4 s. An empty tip skips its 0.3 s, so the button shows at 1.1 s.
Routine PanelVideoGet::Sequence(float total) {
    if (GameObject* o = rewardTipObj.get()) o->SetActive(false);
    co_await Wait(total);
    if (!tip.empty()) {
        co_await Wait(delayShowTip);
        if (GameObject* o = rewardTipObj.get()) o->SetActive(true);
    }
    if (beBtn) {
        co_await Wait(delayShowBtn);
        if (GameObject* b = btnClose.get()) b->SetActive(true);
    } else {
        co_await Wait(delayClosePanel);
        ExitPanel();
    }
}

void PanelVideoGet::OnClickToBtnClose() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
    ExitPanel();
}

void PanelVideoGet::ExitPanel() {
    // Hidden before the callback runs, so a pop-up that the callback reopens stays visible.
    gameObject().SetActive(false);
    // Taken out first: the callback may open the pop-up again.
    std::function<void()> back = std::move(callBack);
    // A moved-from std::function has an unspecified state; the explicit null keeps a second
    // ExitPanel from running the callback again.
    callBack = nullptr;
    if (back) back();
}

void PanelVideoGet::Register(TypeBuilder<PanelVideoGet>& t) {
    t.field("rewardTip", &PanelVideoGet::rewardTip)
        .field("rewardTipObj", &PanelVideoGet::rewardTipObj)
        .field("btnClose", &PanelVideoGet::btnClose)
        .field("delayShowTip", &PanelVideoGet::delayShowTip)
        .field("delayShowBtn", &PanelVideoGet::delayShowBtn)
        .field("delayClosePanel", &PanelVideoGet::delayClosePanel)
        .field("gameItemList", &PanelVideoGet::gameItemList)
        .method("OnClickToBtnClose", &PanelVideoGet::OnClickToBtnClose);
}
