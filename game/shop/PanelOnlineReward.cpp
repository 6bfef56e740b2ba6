/*
 * Hands out a fixed coin reward once and remembers the claim in PlayerPrefs. The claim flag is
 * static, so it is shared by all instances and outlives the panel. getOnlineRewardData has to run
 * before a claim, because the flag starts as false whatever is saved. OpenPanel can find a panel
 * that has not woken yet, and BtnReward pays or refuses, closes the panel and shows the matching
 * tip.
 */
#include "game/shop/PanelOnlineReward.h"

#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/Payment.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

int PanelOnlineReward::loadCalls = 0;
bool PanelOnlineReward::hasGetOnlineReward = false;
PanelOnlineReward* PanelOnlineReward::self = nullptr;

namespace {
void PlayClick() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}
} // namespace

void PanelOnlineReward::getOnlineRewardData() {
    ++loadCalls;
    // A missing key reads as "0", and any text other than "1" also means the reward is still open.
    hasGetOnlineReward = PlayerPrefs::GetString(kSavedKey, "0") == "1";
}

void PanelOnlineReward::saveOnlineRewardData() {
    PlayerPrefs::SetString(kSavedKey, hasGetOnlineReward ? "1" : "0");
}

void PanelOnlineReward::Awake() {
    self = this;
    // The buttons are children: they go with this object, so the listeners never outlive it.
    if (btnReward)
        if (auto* button = btnReward->GetComponent<Button>()) button->onClick.AddListener([this] { BtnReward(); });
    if (btnClose)
        if (auto* button = btnClose->GetComponent<Button>()) button->onClick.AddListener([this] { BtnBack(); });
}

void PanelOnlineReward::OnDestroy() {
    if (self == this) self = nullptr;
}

// OpenPanel can set self without Awake having run, so the pointer is cleared here as well as in
// OnDestroy.
PanelOnlineReward::~PanelOnlineReward() {
    if (self == this) self = nullptr;
}

void PanelOnlineReward::OpenPanel() {
    // An inactive panel may not have set self through Awake, so it is looked up by name the first
    // time.
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelOnlineReward>();
    if (self) self->openPanel();
}

bool PanelOnlineReward::bePanelActive() {
    // Tests the hierarchy, so a panel under an inactive parent counts as closed.
    return self && self->gameObject().activeInHierarchy();
}

void PanelOnlineReward::openPanel() {
    gameObject().SetActive(true);
}

void PanelOnlineReward::exitPanel() {
    gameObject().SetActive(false);
}

void PanelOnlineReward::BtnReward() {
    PlayClick();
    Payment::SetMobileNet();
    Payment::InitOperator();
    std::string tip = kAlreadyTip;
    if (!hasGetOnlineReward) {
        // The flag is raised before saveOnlineRewardData, which writes its current value. A first
        // click adds 100 coins and selects kGotTip; a second finds the flag set, adds nothing and
        // keeps kAlreadyTip.
        hasGetOnlineReward = true;
        if (Data::self) Data::self->upateGameSaveData(Constant::T_IitemType::Coins, kRewardCoins);
        saveOnlineRewardData();
        tip = kGotTip;
    }
    exitPanel();
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(tip);
}

void PanelOnlineReward::BtnBack() {
    PlayClick();
    exitPanel();
    Payment::InitOperator();
}

void PanelOnlineReward::Register(TypeBuilder<PanelOnlineReward>& t) {
    t.field("btnReward", &PanelOnlineReward::btnReward)
        .field("btnClose", &PanelOnlineReward::btnClose)
        .method("exitPanel", &PanelOnlineReward::exitPanel)
        .method("BtnReward", &PanelOnlineReward::BtnReward)
        .method("BtnBack", &PanelOnlineReward::BtnBack);
}
