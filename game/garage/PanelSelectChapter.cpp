/*
 * Runs the chapter hub, from which the player reaches the goal panels, the garage, the shop
 * entries and the gifts. openPanel first settles the red packet, endless and battle buttons, any
 * of which may start a lesson, and goes on to a requested goal panel or a pushed gift only when no
 * lesson is showing. Clicks all arrive in OnButtonClick, which ignores them while canClick is
 * false during the battle button's entrance. Offer entries are worked out again on every update,
 * so purchases made elsewhere show up without reopening the hub.
 */
#include "game/garage/PanelSelectChapter.h"
#include "game/modes/PanelBattlePKGoal.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/ChaptersMap.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/shop/BtnGiftLine.h"
#include "game/shop/BtnYSQ.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole1LW.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftYW.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/ShowGiftBox.h"

using namespace eng;

PanelSelectChapter* PanelSelectChapter::self = nullptr;
// Works for one opening only: when set to false, the next ShowPushGift skips the gift and sets it
// back to true.
bool PanelSelectChapter::bePushGift = true;

namespace {

void SendPage(const std::string& goal, LogmentPathEnum path) {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, goal, path));
}

// Takes a pointer to the clip member rather than the clip, so the manager is read only after it is
// known to exist.
void PlayEffect(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->*clip);
}

bool Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
    return show;
}

} // namespace

void PanelSelectChapter::ChapterBtnType::Register(TypeBuilder<ChapterBtnType>& t) {
    t.field("targetType", &ChapterBtnType::targetType).field("chapterImg", &ChapterBtnType::chapterImg);
}

void PanelSelectChapter::Awake() {
    self = this;
    SetControlPhoneBack();
    AddEventListener({btnStart, btnBack, btnTank, btnPlane, btnLeft, btnRight, btnFindTreasure, btnVip, btnGift,
                      btnWuJin, btnFlowerExchange, btnBattleMode, btnLottery, btnDynamicGift, btnGiftLW, btnGiftYW,
                      btn4399Sign});
    // Decided once when the panel wakes, unlike the entries in ShowOfferButtons, which are
    // refreshed while the hub runs.
    Show(btnFlowerExchange, TarvicManager::self && TarvicManager::self->beLaborDay);
    if (GameObject* b = btnBattleMode.get()) {
        if (!btnBattleModeTF) btnBattleModeTF = b->GetComponent<RectTransform>();
    }
    // The resting place of the battle button. ShowBattleButton returns to it on each opening,
    // because an entrance cut short would leave the button displaced.
    if (RectTransform* rt = btnBattleModeTF.get()) initPos = rt->anchoredPosition3D();
}

void PanelSelectChapter::OnEnable() {
    Show(btnFindTreasure, !(InitSet::self && InitSet::self->BeDisappearLottery));
    ShowOfferButtons();
    // Clears all three card choices whenever the hub is enabled, so none carries over from an
    // earlier battle setup.
    if (Data* d = Data::self) d->beUseCardAddCoin = d->beUseCardShield = d->beUseCardAddTime = false;
    Show(btnBattleEffect, false);
    if (ADControl::instance) ADControl::instance->ShowAD(5);
}

void PanelSelectChapter::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelSelectChapter::OpenPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal) {
    if (FindPanel(self, panelName))
        self->openPanel(beShowGoal, beShowEndlessGoal, beShowPkGoal);
    else
        Log::Error("PanelSelectChapter: no panel template \"", panelName, "\"");
}

bool PanelSelectChapter::bePanelActive() {
    return IsShown(self);
}

void PanelSelectChapter::ShowRedPacketButton() {
    Transform* ysq = btnYSQTF.get();
    if (!ysq) return;
    const BtnYSQ* btn = ysq->gameObject().GetComponent<BtnYSQ>();
    // The button may not have woken yet: ask the rules themselves.
    const bool qualifies = btn && ShowGiftBox::beShowGiftYSQBtn() && BtnYSQ::CanOffer();
    const bool teachOver = TeachMgr::CheckTeachOver(TeachEnum::Teach_YSQ);
    // The button needs both the offer and a finished lesson. If only the lesson is lacking, the
    // lesson is started with this button as its target; if the offer does not apply, no lesson is
    // started.
    ysq->gameObject().SetActive(qualifies && teachOver);
    if (qualifies && !teachOver) {
        const int passed = Data::self ? Data::self->savePassChapterI : -1;
        PanelTeach::OpenPanel(TeachEnum::Teach_YSQ, ysq, passed + 1);
    }
}

// The order matters: the object is activated, the buttons are settled, and only then is a goal
// panel or gift considered. When several request flags are set, the chapter goal wins over
// endless, and endless over PK.
void PanelSelectChapter::openPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal) {
    gameObject().SetActive(true);
    Data* d = Data::self;
    const int passed = d ? d->savePassChapterI : -1;
    // A value of -1 makes the next chapter 0, so this is a player who has passed none, and the
    // start button gets the pointing finger.
    if (passed == -1 && PanelTeach::self && btnStartTF)
        PanelTeach::self->SetFreeTeach(btnStartTF.get(), Vector3(), true, TeachFingerDic::F_LeftDown);

    ShowRedPacketButton();

    // These two test for an active lesson before starting their own, so the earlier button has
    // precedence and lessons do not pile up.
    ShowEndlessButton();
    ShowBattleButton();
    // A showing lesson drops the requested goal panel for this opening. bePushGift is left as it
    // was, so a pending skip still applies next time.
    if (PanelTeach::bePanelActive()) return;

    if (beShowGoal) {
        if (d) {
            // The chapter after the last one passed: 4 passed selects 5. It is stored and saved
            // before the goal panel opens.
            d->selectChapterI = d->savePassChapterI + 1;
            d->SetSaveData();
            PanelLevelGoal::OpenPanel(d->selectChapterI);
        }
    } else if (beShowEndlessGoal) {
        PanelLevelGoalEndLess::OpenPanel();
    } else if (beShowPkGoal) {
        PanelBattlePKGoal::OpenPanel();
    } else {
        ShowPushGift();
    }
}

void PanelSelectChapter::ShowEndlessButton() {
    GameObject* b = btnWuJin.get();
    if (!b) return;
    // Hidden first, so the return for the disabling switch below leaves it off.
    b->SetActive(false);
    if (InitSet::self && InitSet::self->beDisappearEndLess) return;
    const int passed = Data::self ? Data::self->savePassChapterI : -1;
    // The test on the left keeps OpenPanel from being called while another lesson shows. The last
    // argument is 1 up to a passed value of 5 and 7 from 6 on. If this lesson does not start, the
    // button shows only when its lesson is done or all chapters are passed.
    if (!PanelTeach::bePanelActive() &&
        PanelTeach::OpenPanel(TeachEnum::Teach_EndLess, &b->transform(), passed <= 5 ? 1 : 7)) {
        b->SetActive(true);
        return;
    }
    b->SetActive((InitSet::self && InitSet::self->passAllChapter) ||
                 TeachMgr::CheckTeachOver(TeachEnum::Teach_EndLess));
}

void PanelSelectChapter::ShowBattleButton() {
    GameObject* b = btnBattleMode.get();
    if (!b) return;
    b->SetActive(false);
    // Position and click lock are both reset here, so an entrance interrupted last time leaves
    // neither a shifted button nor a dead hub.
    if (RectTransform* rt = btnBattleModeTF.get()) rt->SetAnchoredPosition3D(initPos);
    canClick = true;
    const int passed = Data::self ? Data::self->savePassChapterI : -1;
    // Follows the same pattern as the endless button, with 1 passed up to a value of 2 and 4 from
    // 3 on. Starting the lesson also starts the entrance animation.
    if (!PanelTeach::bePanelActive() &&
        PanelTeach::OpenPanel(TeachEnum::教学_对战模式, &b->transform(), passed <= 2 ? 1 : 4)) {
        b->SetActive(true);
        // Blocks every hub button until BattleModeShown. Each path out of the animation has to end
        // by setting this back to true.
        canClick = false;
        SetShowBattleMode();
        return;
    }
    b->SetActive((InitSet::self && InitSet::self->passAllChapter) ||
                 TeachMgr::CheckTeachOver(TeachEnum::教学_对战模式));
}

// Moves the button aside, holds it there and lets BattleModeBack undo exactly that offset. From
// (600, -200) it jumps to (200, -100), and adding 400 and taking off 100 brings it back to (600,
// -200). The two offsets must be changed together. The hold is a tween to the button's own
// position, used as a timer.
void PanelSelectChapter::SetShowBattleMode() {
    RectTransform* rt = btnBattleModeTF.get();
    if (!rt) {
        canClick = true;
        return;
    }
    const Vector2 start = rt->anchoredPosition();
    rt->SetAnchoredPosition(Vector2(start.x - 400.f, start.y + 100.f));
    Show(btnBattleEffect, true);
    Show(btnBattleTWEffect, false);
    PlayEffect(&SoundEffectMgr::E_Btn_Appear);
    // Held in place for 2 s, then back in 0.5 s.
    Tweens::MoveAnchored(*rt, rt->anchoredPosition(), 2.f)
        .SetUpdate(true)
        .OnComplete(BindLive(this, &PanelSelectChapter::BattleModeBack));
}

void PanelSelectChapter::BattleModeBack() {
    RectTransform* rt = btnBattleModeTF.get();
    Show(btnBattleTWEffect, true);
    PlayEffect(&SoundEffectMgr::E_Btn_Move);
    // With no transform left to move, the last step is run directly, since it is what unlocks the
    // clicks.
    if (!rt) return BattleModeShown();
    const Vector2 at = rt->anchoredPosition();
    Tweens::MoveAnchored(*rt, Vector2(at.x + 400.f, at.y - 100.f), 0.5f)
        .SetUpdate(true)
        .OnComplete(BindLive(this, &PanelSelectChapter::BattleModeShown));
}

void PanelSelectChapter::BattleModeShown() {
    Show(btnBattleTWEffect, false);
    canClick = true;
}

void PanelSelectChapter::ShowPushGift() {
    if (bePushGift) ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectChapter);
    bePushGift = true;
}

void PanelSelectChapter::exitPanel() {
    gameObject().SetActive(false);
}

void PanelSelectChapter::OnButtonClick(GameObject* go) {
    // The lock covers all buttons, including back.
    if (!canClick || !go) return;
    if (go == btnStart.get()) {
        // Start has its own sound and returns at once, so the common button sound below does not
        // play on top of it.
        PlayBtnClickSound();
        BtnStart();
        return;
    }
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnLeft.get()) {
        if (ChaptersMap* m = chapterMap.get()) m->BtnLeft();
    } else if (go == btnRight.get()) {
        if (ChaptersMap* m = chapterMap.get()) m->BtnRight();
    } else if (go == btnTank.get())
        BtnSelectTank();
    else if (go == btnPlane.get())
        BtnSelectPlane();
    else if (go == btnVip.get())
        BtnVip();
    else if (go == btnWuJin.get())
        BtnEndLessGoal();
    else if (go == btnBattleMode.get())
        BtnBattleMode();
    else if (go == btnFlowerExchange.get()) {
        SendPage("小红花兑换界面", LogmentPathEnum::小红花兑换界面);
        PanelFlowerExchange::OpenPanel();
    } else if (go == btnGift.get()) {
        BtnGift();
    } else if (go == btnFindTreasure.get()) {
        BtnFindTreasure();
    } else if (go == btnLottery.get()) {
        BtnLottery();
    } else if (go == btnDynamicGift.get()) {
        BtnDynamicGift();
    } else if (go == btnGiftLW.get()) {
        // This pack and the next are opened by activating their objects, and ShowOfferButtons
        // reads their purchase state through the same references.
        if (PanelGiftRole1LW* pack = giftRole1LW.get()) pack->gameObject().SetActive(true);
    } else if (go == btnGiftYW.get()) {
        if (PanelGiftYW* pack = giftYW.get()) pack->gameObject().SetActive(true);
    } else if (go == btn4399Sign.get()) {
        BtnGet4399Sign();
    }
}

void PanelSelectChapter::Update() {
    // A pack bought on its own panel, or a switch the server sends, changes the entries while the hub shows.
    ShowOfferButtons();
}

// Runs on every update, so it must stay cheap and give the same result when repeated. The entries
// differ when their source is absent: without InitSet the lottery still shows, while without Data,
// a pack reference or TarvicManager the matching entry is hidden.
void PanelSelectChapter::ShowOfferButtons() {
    const Data* d = Data::self;
    Show(btnLottery, !(InitSet::self && InitSet::self->BeDisappearLottery));
    Show(btnDynamicGift, d && !d->saveVip3);
    PanelGiftRole1LW* lw = giftRole1LW.get();
    Show(btnGiftLW, lw && !lw->CheckBuy());
    PanelGiftYW* yw = giftYW.get();
    Show(btnGiftYW, yw && !yw->CheckBuy());
    Show(btn4399Sign, TarvicManager::self && TarvicManager::self->is4399);
}

void PanelSelectChapter::BtnLottery() {
    SendPage("抽奖", LogmentPathEnum::Path_Lucky);
    if (PanelLotteryModule* wheel = FindPanel(PanelLotteryModule::self, std::string("PanelLotteryModule")))
        wheel->ShowPage();
}

void PanelSelectChapter::BtnDynamicGift() {
    ShowGiftBox::openGiftBox(GiftBoxPathEnum::Path_SelectChapter, GiftBoxEnum::Gift_VIP3_CZ);
}

void PanelSelectChapter::BtnFindTreasure() {
    SendPage("寻宝", LogmentPathEnum::Path_Lucky);
    PanelLucky::OpenPanel();
}

// Prefers the component on the gift button itself and searches the panel's children only when the
// button or its component is absent. The return in the first branch keeps the gift from opening
// twice.
void PanelSelectChapter::BtnGift() {
    if (GameObject* b = btnGift.get())
        if (BtnGiftLine* line = b->GetComponent<BtnGiftLine>()) return line->BtnGift();
    if (BtnGiftLine* line = gameObject().GetComponentInChildren<BtnGiftLine>(true)) line->BtnGift();
}

void PanelSelectChapter::BtnGet4399Sign() {
    if (TarvicManager* tarvic = TarvicManager::self) tarvic->Get4399SignPage();
}

void PanelSelectChapter::BtnBack() {
    SendPage("返回", LogmentPathEnum::Path_SelectPlane);
    exitPanel();
    PanelSelectPlane::OpenPanel(false, false, false);
}

void PanelSelectChapter::BtnStart() {
    SendPage("开始", LogmentPathEnum::Path_ChapteLogal);
    Data* d = Data::self;
    if (!d) return;
    d->curGameMode = GameMode::普通模式;
    // Takes back the finger that openPanel may have placed on the start button for a new player.
    if (PanelTeach::self) PanelTeach::self->SetFreeTeach(nullptr, Vector3(), false, TeachFingerDic::F_RightDown);
    // Taken from saved progress, not from where the map stands: with none passed, -1 + 1 selects
    // chapter 0.
    d->selectChapterI = d->savePassChapterI + 1;
    d->SetSaveData();
    PanelLevelGoal::OpenPanel(d->selectChapterI);
}

// While the carport gift switch is on, a press opens the first offer that still applies and
// returns, so the hub stays open and the garage is not entered. The order is the role gift, then
// the VIP panel, then a trial of tank 6. Once none applies, or with the switch off, the press
// leads to tank selection.
void PanelSelectChapter::BtnSelectTank() {
    Data* d = Data::self;
    if (TarvicManager::self && TarvicManager::self->ShowCarportGift) {
        if (!PanelGiftRole1CJ::CheckBuy()) return PanelGiftRole1CJ::OpenPanel(false, false);
        if (d && !d->saveVip3) return PanelVip_ZhiZun::OpenPanel(false, false);
        // The size test guards index 6, which needs at least seven records. A level of 0 or less
        // is what qualifies the tank for the trial.
        if (d && d->_savePlayers.size() > 6 && d->_savePlayers[6].level <= 0)
            return PanelTryUseRole::OpenPanel(RoleType::T_Tank, 6, true, false, nullptr, false);
    }
    SendPage("坦克", LogmentPathEnum::Path_SelectTank);
    exitPanel();
    PanelSelectTank::OpenPanel(true, false, false);
}

// Works like the tank button with two offers of its own, tried in this order before the hub gives
// way to plane selection.
void PanelSelectChapter::BtnSelectPlane() {
    if (TarvicManager::self && TarvicManager::self->ShowCarportGift) {
        if (!PanelGiftRole2WD::CheckBuy()) return PanelGiftRole2WD::OpenPanel(false);
        if (!PanelGiftSpecialGold::CheckBuy()) return PanelGiftSpecialGold::OpenPanel(false);
    }
    SendPage("飞机", LogmentPathEnum::Path_SelectPlane);
    exitPanel();
    PanelSelectPlane::OpenPanel(true, false, false);
}

void PanelSelectChapter::BtnVip() {
    SendPage("VIP", LogmentPathEnum::Path_Vip);
    PanelVip::OpenPanel(false);
}

void PanelSelectChapter::BtnEndLessGoal() {
    // Ends the endless lesson before leaving, even if its panel no longer shows but teachEnum
    // still names it.
    if (PanelTeach::self && (PanelTeach::bePanelActive() || PanelTeach::self->teachEnum == TeachEnum::Teach_EndLess))
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_EndLess);
    SendPage("无尽模式", LogmentPathEnum::Path_EndLessGoal);
    PanelLevelGoalEndLess::OpenPanel();
}

void PanelSelectChapter::BtnBattleMode() {
    // Switched on by the entrance animation, this effect outlasts it and stays until the button is
    // pressed or the hub is enabled again.
    Show(btnBattleEffect, false);
    if (PanelTeach::self && (PanelTeach::bePanelActive() || PanelTeach::self->teachEnum == TeachEnum::教学_对战模式))
        PanelTeach::self->SetEndTeach(TeachEnum::教学_对战模式);
    SendPage("对战模式", LogmentPathEnum::对战模式准备界面);
    PanelBattlePKGoal::OpenPanel();
}

// The first entry of the wanted kind decides alone. If lockState lies outside its images, the
// result is an empty sprite: with two images, 0 and 1 are valid while 2 and -1 give nothing. The
// very first image of the table is the fallback only for a kind that has no entry.
AssetRef<Sprite> PanelSelectChapter::getChapterImgType(ChapterTargetType kind, int lockState) const {
    for (const ChapterBtnType& e : chapterImgType)
        if (e.targetType == kind)
            return lockState >= 0 && lockState < static_cast<int>(e.chapterImg.size()) ? e.chapterImg[lockState]
                                                                                       : AssetRef<Sprite>();
    if (!chapterImgType.empty() && !chapterImgType[0].chapterImg.empty()) return chapterImgType[0].chapterImg[0];
    return {};
}

void PanelSelectChapter::Register(TypeBuilder<PanelSelectChapter>& t) {
    using P = PanelSelectChapter;
    t.base<PanelBase>()
        .field("chapterMap", &P::chapterMap)
        .field("btnStartTF", &P::btnStartTF)
        .field("btnYSQTF", &P::btnYSQTF)
        .field("chapterImgType", &P::chapterImgType)
        .field("btnStart", &P::btnStart)
        .field("btnBack", &P::btnBack)
        .field("btnTank", &P::btnTank)
        .field("btnPlane", &P::btnPlane)
        .field("btnLeft", &P::btnLeft)
        .field("btnRight", &P::btnRight)
        .field("btnFindTreasure", &P::btnFindTreasure)
        .field("btnVip", &P::btnVip)
        .field("btnGift", &P::btnGift)
        .field("btnWuJin", &P::btnWuJin)
        .field("btnFlowerExchange", &P::btnFlowerExchange)
        .field("btnBattleMode", &P::btnBattleMode)
        .field("btnBattleEffect", &P::btnBattleEffect)
        .field("btnBattleTWEffect", &P::btnBattleTWEffect)
        .field("btnLottery", &P::btnLottery)
        .field("btnDynamicGift", &P::btnDynamicGift)
        .field("btnGiftLW", &P::btnGiftLW)
        .field("btnGiftYW", &P::btnGiftYW)
        .field("btn4399Sign", &P::btn4399Sign)
        .field("giftRole1LW", &P::giftRole1LW)
        .field("giftYW", &P::giftYW)
        .field("btnBattleModeTF", &P::btnBattleModeTF)
        .method("BtnStart", &P::BtnStart)
        .method("exitPanel", &P::exitPanel);
}
