/*
 * Shows one panel for two offers of a role: trying it in the level or buying it. OpenPanel chooses
 * openPanel or PopPanel, which store the role and mode in the fields that showDetials then draws
 * from. The try path ends in BtnTry, straight from a button or through VideoWatched; the buy path
 * goes through Data and comes back in Bought. pauseHeld_ records that this panel paused the game,
 * and BtnBack, BtnTry and OnDestroy release the pause only in that case, so a pause set elsewhere
 * is not lifted by mistake.
 */
#include "game/garage/PanelTryUseRole.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PushRoleShow.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/pushBtnContrl.h"
#include "game/level/ChapterMgr.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/UiMgr.h"

#include <climits>
#include <utility>

using namespace eng;

PanelTryUseRole* PanelTryUseRole::self = nullptr;

namespace {

// A reference that is not set is skipped, so callers need no null checks of their own.
void SetShown(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// Activates the text as well, because showDetials hides all the price texts before it fills the
// ones it needs.
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* tx = t.get()) {
        tx->text = s;
        tx->gameObject().SetActive(true);
    }
}

int Chapter() {
    return Data::self ? Data::self->selectChapterI : 0;
}

// Gives null when any link of the chain is absent, so callers test only the result.
pushBtnContrl* PushButtons(GoalPush* push) {
    PushRoleShow* show = push ? push->pushRoleShow.get() : nullptr;
    return show ? show->pushBtnContrl_.get() : nullptr;
}

} // namespace

// showDetials uses this when the buy cost is not a money price. Tank 5 gives 19, tank 2 falls
// through to 16, and a plane other than 3 gives 9.
int PanelTryUseRole::DisplayPayPoint(RoleType roleType, int roleI) {
    if (roleType == RoleType::T_Plane) return roleI == 3 ? 8 : 9;
    switch (roleI) {
    case 3:
        return 6;
    case 4:
        return 7;
    case 5:
        return 19;
    case 6:
        return 22;
    default:
        return 16;
    }
}

// No table, no entry or a price of zero or less gives an empty string, and showDetials then leaves
// the price texts hidden.
std::string PanelTryUseRole::BuyPriceText(RoleType roleType, int roleI) {
    const RoleCost* cost = RoleCostData::self ? RoleCostData::self->GetRoleCost(roleType, roleI) : nullptr;
    if (!cost) return {};
    const CostDatas& c = cost->buyRoleCost;
    // The money price is the one the purchase charges: the catalogue price of the buy cost's own pay point.
    if (c.costType == Constant::T_IitemType::RMB) {
        const float price = PaymentData::GetPrice(c.SdkId);
        return price > 0.f ? PaymentData::PriceText(price) + "元" : std::string();
    }
    return c.costNum > 0 ? std::to_string(c.costNum) + Constant::getObjStr(c.costType) : std::string();
}

void PanelTryUseRole::Awake() {
    self = this;
    // btnWatchVideo is not in this list and OnButtonClick has no branch for it; its handler is
    // registered by name in Register.
    AddEventListener({btnBack, btnTry_KS, btnTry_YG, btnBuy_KS, btnBuy_YG});
    SetControlPhoneBack();
}

void PanelTryUseRole::OnDestroy() {
    // A panel destroyed while open would otherwise leave the game paused.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

bool PanelTryUseRole::bePanelActive() {
    return IsShown(self);
}

void PanelTryUseRole::OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop,
                                std::function<void()> successAction, bool beStrong) {
    // This switch blocks the buy offer as well as the try offer.
    if (InitSet::self && InitSet::self->beUnTryRole) return;
    if (!FindPanel(self, panelName)) return;
    if (buy)
        self->PopPanel(roleType, roleI, std::move(successAction), successPop, beStrong);
    else
        self->openPanel(roleType, roleI);
}

void PanelTryUseRole::openPanel(RoleType type, int index) {
    Data* d = Data::self;
    if (!d) return;
    Data::SavePlayer* rec = d->GetSavePlayer(type, index);
    if (!rec) return;
    const int inUse = type == RoleType::T_Plane ? d->curFollowCI : d->curPlayerI;
    // The role in use is not offered, nor one that was offered before and has a level. With beTry
    // 1 and level 2 the call ends here; with beTry 1 and level 0 the offer shows again.
    if (index == inUse || (rec->beTry != 0 && rec->level > 0)) return;
    // Tank 4 gives way to the tutorial once, and teachTryRole lets the next call pass. When the
    // tutorial does not open, the offer shows at once. BtnTry and BtnBack reset the flag.
    if (type == RoleType::T_Tank && index == 4 && !teachTryRole &&
        PanelTeach::OpenPanel(TeachEnum::Teach_TryRole1, nullptr, Chapter())) {
        // The tutorial's own chain opens the offer again, and then it shows.
        teachTryRole = true;
        return;
    }
    buyRole = false;
    // Opening the panel again while it holds the pause must not take it twice, because closing
    // releases it once.
    if (!pauseHeld_) {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
    gameObject().SetActive(true);
    roleType = type;
    roleI = index;
    // Drops what an earlier buy offer left behind, so its action and follow-up screen cannot carry
    // over into a try.
    successAction = nullptr;
    successPop = false;
    beStrong = false;
    showDetials();
    if (rec->beTry < INT_MAX) ++rec->beTry; // a damaged store may hold the largest count
    d->SetSaveData();
    if (PanelTeach* teach = PanelTeach::self) {
        // Only the finger's target and direction depend on ShowBtUI; showDetials treats the two
        // try buttons alike.
        const bool ks = TarvicManager::self && TarvicManager::self->ShowBtUI;
        GameObject* b = (ks ? btnTry_KS : btnTry_YG).get();
        if (b)
            teach->SetFreeTeach(&b->transform(), Vector3(), true,
                                ks ? TeachFingerDic::F_LeftDown : TeachFingerDic::F_RightUp);
    }
}

void PanelTryUseRole::PopPanel(RoleType type, int index, std::function<void()> action, bool pop, bool strong) {
    // A role can also be bought outside a level, so the pause is taken only while GamePanel shows,
    // whereas openPanel takes it without that test.
    if (GamePanel::bePanelActive() && !pauseHeld_) {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
    gameObject().SetActive(true);
    roleType = type;
    roleI = index;
    buyRole = true;
    successAction = std::move(action);
    successPop = pop;
    beStrong = strong;
    showDetials();
    beBuyRoleSuccess = false;
}

// Hides every button, text and picture first and then shows what the mode and role need, so
// nothing of an earlier offer stays visible.
void PanelTryUseRole::showDetials() {
    for (const auto& b : {btnBack, btnTry_YG, btnTry_KS, btnBuy_KS, btnBuy_YG, btnWatchVideo, watchVideoTip})
        SetShown(b, false);
    for (const auto& t : {uiPriceTX_KS, uiPriceTX_KS_HJTMB, uiPriceTX_KS_BXBRN, uiBuyTX, uiBuyTX_HJTMB, uiBuyTX_BXBRN})
        if (Text* tx = t.get()) tx->gameObject().SetActive(false);
    for (const auto& r : tanksTF)
        SetShown(r, false);
    for (const auto& r : planesTF)
        SetShown(r, false);

    if (buyRole) {
        SetShown(btnBack, true);
        SetShown(btnBuy_YG, true);
        SetShown(btnBuy_KS, true);
    } else if (ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::试用机甲引导视频)) {
        const int c = Chapter();
        // In the first two chapters only the video; the phone's back key still closes.
        SetShown(btnWatchVideo, true);
        if (c >= 2 && c <= 4) SetShown(btnBack, true);
    } else {
        SetShown(btnTry_YG, true);
        SetShown(btnTry_KS, true);
    }

    const RoleCost* cost = RoleCostData::self ? RoleCostData::self->GetRoleCost(roleType, roleI) : nullptr;
    const bool money = cost && cost->buyRoleCost.costType == Constant::T_IitemType::RMB;
    // A money cost shows the price of its own pay point, the same one BuyPriceText names; other
    // costs use the fixed display point.
    const float digits = PaymentData::GetPrice(money ? cost->buyRoleCost.SdkId : DisplayPayPoint(roleType, roleI));
    if (SpriteNumber* n = roleCostNum_YG.get()) n->setNumber(digits);

    const std::vector<Ref<GameObject>>& pictures = roleType == RoleType::T_Plane ? planesTF : tanksTF;
    // The picture lists can be shorter than the role index: with five pictures, role 6 shows none
    // instead of reading past the end.
    if (roleI >= 0 && roleI < static_cast<int>(pictures.size())) SetShown(pictures[roleI], true);

    const std::string price = buyRole ? BuyPriceText(roleType, roleI) : std::string();
    if (!price.empty()) {
        const Constant* c = Constant::self;
        // Without Constant the name is empty, and the texts below still state the price.
        const std::string name = !c                              ? std::string()
                                 : roleType == RoleType::T_Plane ? c->PlaneName(roleI)
                                                                 : c->TankName(roleI);
        const bool tank6 = roleType == RoleType::T_Tank && roleI == 6;
        // Role 5 of both types shares one price text, while the confirming text below singles out
        // plane 5 only. Tank 5 therefore pairs uiPriceTX_KS_HJTMB with uiBuyTX.
        SetText(tank6 ? uiPriceTX_KS_BXBRN : roleI == 5 ? uiPriceTX_KS_HJTMB : uiPriceTX_KS, name + "，仅需要" + price);
        const bool plane5 = roleType == RoleType::T_Plane && roleI == 5;
        SetText(tank6 ? uiBuyTX_BXBRN : plane5 ? uiBuyTX_HJTMB : uiBuyTX, "点击即为确认花费" + price + "购买" + name);
    }
    canClick = true;
}

void PanelTryUseRole::OnButtonClick(GameObject* go) {
    if (!canClick || !go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnTry_KS.get() || go == btnTry_YG.get())
        BtnTry();
    else if (go == btnBuy_KS.get() || go == btnBuy_YG.get())
        BtnBuy();
}

void PanelTryUseRole::BtnTry() {
    gameObject().SetActive(false);
    // The pause is released before Data is checked, so a missing Data cannot leave the game paused
    // behind a hidden panel.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    teachTryRole = false;
    Data* d = Data::self;
    if (!d) return;
    // Runs while the old role is still in play, before creatnewplane or SwitchPlayer brings in the
    // new one.
    d->UpdateGamePlayRoleHp();
    const int c = Chapter();
    if (roleType == RoleType::T_Plane) {
        d->creatnewplane(roleI);
        if (roleI == 4 && d->beFlyModel && GamePanel::self) GamePanel::self->SetFlyPanel(true);
    } else {
        if (Player* p = Player::self) {
            p->IsDisControl = true;
            // Only tank 4 in chapter 0 and tank 5 up to chapter 4 get the trial flag and music.
            // Tank 4 in chapter 1, for example, is just switched to. The flags go on the current
            // Player, before SwitchPlayer runs.
            if ((c == 0 && roleI == 4) || (c <= 4 && roleI == 5)) {
                p->IsShiYong = true;
                if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayBgAC(s->M_BG_Try);
            }
        }
        if (ChapterMgr::self) ChapterMgr::self->SwitchPlayer(roleI);
    }
    // Clears the finger that openPanel put on the try button.
    if (PanelTeach::self) PanelTeach::self->SetFreeTeach(nullptr, Vector3(), false, TeachFingerDic::F_LeftDown);
}

void PanelTryUseRole::BtnWatchVideo() {
    if (ADControl* ad = ADControl::instance)
        ad->SetWatchVideo(static_cast<int>(WatchVideoSite::试用机甲引导视频),
                          BindLive(this, &PanelTryUseRole::VideoWatched));
}

void PanelTryUseRole::VideoWatched(bool ok) {
    // A failed video leaves the offer open and the pause held.
    if (!ok) return;
    const int c = Chapter();
    // Chapters 0 and 1 each have their own mark that the video was watched; later chapters set
    // none.
    if (c == 0) ADControl::SetHasCoerceVideoToTryRoleByLevel1(true);
    if (c == 1) ADControl::SetHasCoerceVideoToTryRoleByLevel2(true);
    BtnTry();
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips("观看视频成功，获得奖励！");
}

// Nothing closes here: the panel stays until Data calls Bought, and the other callback does
// nothing.
void PanelTryUseRole::BtnBuy() {
    if (Data::self) Data::self->unLockGameRoleBuy(roleType, roleI, BindLive(this, &PanelTryUseRole::Bought), [] {});
}

void PanelTryUseRole::Bought() {
    beBuyRoleSuccess = true;
    // Kept before the close: closing may open other screens that reopen this offer.
    std::function<void()> action = successAction;
    // With successPop this may open the chapter-end dialogue or the success screen, so the checks
    // below see the screens as they stand after the close.
    BtnBack();
    if (TarvicManager::self && TarvicManager::self->beGetBWC) {
        // Each screen is tested on its own, not as one of several alternatives, so all that are
        // open learn of the purchase.
        if (PanelLevelGoal::bePanelActive())
            if (pushBtnContrl* b = PushButtons(PanelLevelGoal::self->goalPush.get())) b->BuyRoleBack();
        if (PanelLevelGoalEndLess::bePanelActive())
            if (pushBtnContrl* b = PushButtons(PanelLevelGoalEndLess::self->goalPush.get())) b->BuyRoleBack();
        if (PanelGameSuccess::bePanelActive()) PanelGameSuccess::self->showSettlePushPay();
        if (PanelGameFail::bePanelActive()) PanelGameFail::self->showSettlePushPay();
    }
    if (action) action();
}

void PanelTryUseRole::BtnBack() {
    gameObject().SetActive(false);
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    // This runs whether or not the role was bought, so declining also leads on to the end of the
    // level. The story dialogue comes first; if it does not open, the success screen follows
    // directly.
    if (buyRole && successPop) {
        if (!PanelStoryDialog::OpenPanel(Chapter(), DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
    }
    teachTryRole = false;
}

void PanelTryUseRole::Register(TypeBuilder<PanelTryUseRole>& t) {
    using P = PanelTryUseRole;
    t.base<PanelBase>()
        .field("btnBack", &P::btnBack)
        .field("btnTry_YG", &P::btnTry_YG)
        .field("btnTry_KS", &P::btnTry_KS)
        .field("btnBuy_KS", &P::btnBuy_KS)
        .field("btnBuy_YG", &P::btnBuy_YG)
        .field("btnWatchVideo", &P::btnWatchVideo)
        .field("watchVideoTip", &P::watchVideoTip)
        .field("roleCostNum_YG", &P::roleCostNum_YG)
        .field("uiPriceTX_KS", &P::uiPriceTX_KS)
        .field("uiPriceTX_KS_HJTMB", &P::uiPriceTX_KS_HJTMB)
        .field("uiPriceTX_KS_BXBRN", &P::uiPriceTX_KS_BXBRN)
        .field("uiBuyTX", &P::uiBuyTX)
        .field("uiBuyTX_HJTMB", &P::uiBuyTX_HJTMB)
        .field("uiBuyTX_BXBRN", &P::uiBuyTX_BXBRN)
        .field("tanksTF", &P::tanksTF)
        .field("planesTF", &P::planesTF)
        .method("BtnWatchVideo", &P::BtnWatchVideo);
}
