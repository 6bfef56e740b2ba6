/*
 * Decides each frame whether the gift button shows and, on a click, which pack it opens. BeShow
 * reads the last known channel id, the saved purchases and the state of the birthday video; Update
 * applies the answer to the object that Target finds. BtnGift makes its own choice when clicked
 * and sends one page record after opening a panel.
 */
#include "game/shop/BtnGiftLine.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/services/WatchVideoSite.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftVSTLW.h"

#include <algorithm>

using namespace eng;

namespace {

bool BirthdayBought() {
    return Data::self && Data::self->saveBuyGiftVSTLW;
}

// The channel id the server bridge last reported; asked of the Java side only when the button is shown again.
std::string Channel() {
    return TarvicManager::self ? TarvicManager::self->channelId : std::string();
}

// An empty id, as Channel gives without a TarvicManager, is no carrier channel, whatever the list
// holds.
bool CarrierChannel(const std::string& id) {
    const auto& ids = TarvicManager::ChannelIDs;
    return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Needs both a loaded ad for the placement and watches left for the video type.
bool BirthdayVideo() {
    ADControl* ad = ADControl::instance;
    return ad && ad->HasAd(WatchVideoSite::Vostrel的生日礼物) &&
           !ad->CheckWatchVideoShowTimeOver(WatchVideoType::Vostrel礼物_地图);
}

// True while at least one of the two role packs is not bought.
bool RolePackLeft() {
    return !PanelGiftRole1CJ::CheckBuy() || !PanelGiftRole2WD::CheckBuy();
}

} // namespace

void BtnGiftLine::Register(TypeBuilder<BtnGiftLine>& t) {
    t.field("btnObj", &BtnGiftLine::btnObj).method("BtnGift", &BtnGiftLine::BtnGift);
}

GameObject* BtnGiftLine::Target() {
    if (GameObject* g = btnObj.get()) return g;
    const auto& children = transform().children();
    return children.empty() ? nullptr : &children.front()->gameObject();
}

void BtnGiftLine::OnEnable() {
    if (TarvicManager::self) TarvicManager::self->getChannelID();
}

bool BtnGiftLine::BeShow() {
    const std::string channel = Channel();
    // The birthday channel is a carrier channel too: the carrier rule decides there first.
    if (CarrierChannel(channel)) return !BirthdayBought();
    if (channel == kBirthdayChannel) return !BirthdayBought() || RolePackLeft();
    return BirthdayVideo() || RolePackLeft();
}

void BtnGiftLine::Update() {
    GameObject* g = Target();
    if (!g) return;
    const bool show = BeShow();
    // SetActive is called only when the answer changes, not on every frame.
    if (g->activeSelf() != show) g->SetActive(show);
}

// The first pack that fits wins: the paid birthday pack on its channel, the birthday video on
// other channels, then the first role pack, then the second. On the birthday channel with the
// birthday pack and the first role pack bought, a click opens PanelGiftRole2WD.
void BtnGiftLine::BtnGift() {
    const bool birthdayChannel = TarvicManager::self && TarvicManager::self->getChannelID() == kBirthdayChannel;
    PageLog log;
    log.SetPageLogType(PageEnum::Page_Btn);
    log.SetGoalPage("礼包");
    if (birthdayChannel && !BirthdayBought()) {
        log.SetRemark(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_VSTLW));
        PanelGiftVSTLW::OpenPanel(WatchVideoType::无);
    } else if (!birthdayChannel && BirthdayVideo()) {
        log.SetRemark(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_VSTLW));
        PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_地图);
    } else if (PanelGiftRole1CJ::CheckBuy()) {
        // With both role packs bought there is nothing to open, and returning here also skips the
        // page record.
        if (PanelGiftRole2WD::CheckBuy()) return;
        log.SetRemark(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_WDXR));
        PanelGiftRole2WD::OpenPanel(false);
    } else {
        log.SetRemark(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_CJHT));
        PanelGiftRole1CJ::OpenPanel(false, false);
    }
    if (Logment::self) Logment::self->setPageGoto(log);
}
