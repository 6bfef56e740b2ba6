/*
 * Offers a random debris reward in exchange for watching a video. OpenPanel passes the offer
 * through its gates and a dice roll, draws one reward from the list of the role kind and keeps it
 * in rewardData. BtnVideo hands a copy to the ad callback, which grants it, closes the panel and
 * opens the reward display. What the player is shown is therefore what is paid.
 */
#include "game/shop/PanelGiftVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoSite.h"
#include "game/shop/GiftPackCommon.h"

using namespace eng;

PanelGiftVideo* PanelGiftVideo::self = nullptr;

namespace {

// Any kind but T_Tank counts as plane, as it does for the push switch and the reward list in
// OpenPanel.
WatchVideoType TypeOf(RoleType roleType) {
    return roleType == RoleType::T_Tank ? WatchVideoType::坦克碎片视频 : WatchVideoType::飞机碎片视频;
}

} // namespace

void PanelGiftVideo::Register(TypeBuilder<PanelGiftVideo>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelGiftVideo::btnBack)
        .field("btnVideo", &PanelGiftVideo::btnVideo)
        .field("rewardItem", &PanelGiftVideo::rewardItem)
        .field("rewardName", &PanelGiftVideo::rewardName)
        .field("rewardTankDebirs", &PanelGiftVideo::rewardTankDebirs)
        .field("rewardPlaneDebirs", &PanelGiftVideo::rewardPlaneDebirs)
        .method("BtnBack", &PanelGiftVideo::BtnBack);
}

void PanelGiftVideo::Awake() {
    self = this;
    AddEventListener({btnBack, btnVideo});
    SetControlPhoneBack();
}

void PanelGiftVideo::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftVideo::bePanelActive() {
    return IsShown(self);
}

bool PanelGiftVideo::OpenPanel(RoleType roleType) {
    ADControl* ad = ADControl::instance;
    if (!ad) return false;
    const WatchVideoType type = TypeOf(roleType);
    const bool pushOn = roleType == RoleType::T_Tank ? ad->bePushVideoByTankDebirs : ad->bePushVideoByPlaneDebirs;
    if (!ad->HasAd(WatchVideoSite::碎片视频免费礼包) || ad->CheckWatchVideoShowTimeOver(type) || !pushOn) return false;
    // The comparison is strict, so a roll equal to the limit still opens. With no views today the
    // limit is 50: a roll of 50 passes and 51 is refused; after one view 60 passes and 61 does
    // not.
    if (Random::Range(0, 100) > RollLimit(ad->GetWatchVideoShowTime(type, false))) return false;
    PanelGiftVideo* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftVideo: no panel \"", panelName, "\" under the UI canvas; the debris video is not offered");
        return false;
    }
    const std::vector<GameItemData>& list =
        roleType == RoleType::T_Tank ? panel->rewardTankDebirs : panel->rewardPlaneDebirs;
    // An empty list has no valid index for the draw below, so it is refused before the panel is
    // activated.
    if (list.empty()) {
        Log::Error("PanelGiftVideo: \"", panelName, "\" lists no debris reward for this role kind; not offered");
        return false;
    }
    // BtnVideo derives the video type from this field, so it has to match the list the reward came
    // from.
    panel->roleType = roleType;
    panel->gameObject().SetActive(true);
    panel->rewardData = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    if (UIGameItemObj* item = panel->rewardItem.get())
        item->Init(static_cast<int>(panel->rewardData.itemEnum), panel->rewardData.itemNum);
    GiftPackCommon::SetText(panel->rewardName,
                            std::to_string(panel->rewardData.itemNum) +
                                Constant::getObjStr(Constant::GetItem_T_ItemType(panel->rewardData.itemEnum)));
    return true;
}

void PanelGiftVideo::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnVideo.get())
        BtnVideo();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelGiftVideo::BtnVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    // Copied at the click, so a later opening that draws another reward cannot change what this
    // video pays.
    const GameItemData reward = rewardData;
    ad->SetControlWatchVideo(
        TypeOf(roleType), WatchVideoSite::碎片视频免费礼包, false,
        [reward] {
            if (Data::self) Data::self->upateGameSaveData(reward.itemEnum, reward.itemNum);
            // The panel may be gone when the video ends; the grant and the reward display do not
            // depend on it.
            if (self) self->BtnBack();
            PanelVideoGet::OpenPanel("恭喜您观看视频成功，获得大量奖励", {reward}, true, nullptr);
        },
        false);
}

void PanelGiftVideo::BtnBack() {
    gameObject().SetActive(false);
}
