/*
 * Offers a fixed list of rewards in return for watching a video. OpenPanel is the gate: it checks
 * that an ad is ready, that the video limit is not used up and that the saved number of openings
 * leaves room, then shows the panel with its buttons held back. OnClickOK starts the video, and
 * its callback pays the list, closes the panel and opens the reward pop-up. The limit rests on the
 * stored count, which is read afresh at every attempt that passes the ad checks.
 */
#include "game/shop/PanelShowVideo.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/Tool.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/ADControl.h"
#include "game/shop/SavedCount.h"

using namespace eng;

PanelShowVideo* PanelShowVideo::self = nullptr;
int PanelShowVideo::VideoGiftShowTime = 0;

namespace {
void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}
} // namespace

void PanelShowVideo::Register(TypeBuilder<PanelShowVideo>& t) {
    t.base<PanelBase>()
        .field("btnOK", &PanelShowVideo::btnOK)
        .field("btnBack", &PanelShowVideo::btnBack)
        .field("rewardList", &PanelShowVideo::rewardList)
        .method("exitPanel", &PanelShowVideo::exitPanel);
}

void PanelShowVideo::Awake() {
    self = this;
    AddEventListener({btnOK, btnBack});
    SetControlPhoneBack();
}

void PanelShowVideo::OnDestroy() {
    if (self == this) self = nullptr;
}

// The ad checks come first, so a moment without an available video does not use up one of the
// openings.
bool PanelShowVideo::OpenPanel() {
    ADControl* ad = ADControl::instance;
    if (!ad || !ad->HasAd(WatchVideoSite::视频礼包) || ad->CheckWatchVideoShowTimeOver(WatchVideoType::视频礼包))
        return false;
    const int shown = SavedCount::Read(kShownKey, 0, 0, kMaxOpenings);
    // With 2 openings saved this one goes ahead and stores 3; the next attempt reads 3 and is
    // refused.
    if (shown > kMaxOpenings - 1) return false;
    // Counted at the opening, whether or not a video is watched.
    VideoGiftShowTime = shown + 1;
    GamePrefs::SetInt(kShownKey, VideoGiftShowTime);
    PanelShowVideo* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelShowVideo: no panel \"", panelName, "\" under the UI canvas; the video gift is not shown");
        return false;
    }
    panel->gameObject().SetActive(true);
    // Both buttons stay hidden for kButtonsDelay, one second, and come up together. They are
    // hidden again at each opening because the previous one left them visible.
    Show(panel->btnOK, false);
    Show(panel->btnBack, false);
    Tool::SetCoroutine(
        panel,
        [panel] {
            Show(panel->btnOK, true);
            Show(panel->btnBack, true);
        },
        kButtonsDelay, false);
    return true;
}

bool PanelShowVideo::bePanelActive() {
    return IsShown(self);
}

void PanelShowVideo::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnOK.get())
        OnClickOK();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelShowVideo::OnClickOK() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    // The reward is paid inside the callback, not at the click. If the panel has been destroyed by
    // the time it runs, nothing is paid.
    ad->SetControlWatchVideo(
        WatchVideoType::视频礼包, WatchVideoSite::视频礼包, false,
        [] {
            PanelShowVideo* panel = self;
            if (!panel) return;
            // Copied so that the payment and the pop-up use the same list, whatever happens to the
            // panel in between.
            const std::vector<GameItemData> rewards = panel->rewardList;
            if (Data* data = Data::self)
                for (const GameItemData& item : rewards)
                    data->upateGameSaveData(item.itemEnum, item.itemNum);
            panel->exitPanel();
            PanelVideoGet::OpenPanel(kRewardTip, rewards, true, {});
        },
        false);
}

// An unset close button also makes this do nothing.
void PanelShowVideo::BtnBack() {
    // Only once the close button has come up.
    if (btnBack && btnBack->activeSelf()) exitPanel();
}

void PanelShowVideo::exitPanel() {
    gameObject().SetActive(false);
}
