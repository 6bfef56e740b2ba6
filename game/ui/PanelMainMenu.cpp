/*
 * Drives the title screen from its intro to the tank selection. Start sets the channel buttons and
 * the agreement tick; Update waits for the intro to end, then starts the pop-up chain, the
 * blinking of startAniTF and the gift check, each behind its own flag. exitPanel moves the screen
 * out of view instead of switching it off, so Update keeps running. Opening pushes one back entry
 * and exiting pops one, so the two calls must alternate. Other code reaches the screen through the
 * static self.
 */
#include "game/ui/PanelMainMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/device/Application.h"
#include "engine/input/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelSelectTank.h"
#include "game/modes/BattleModeManager.h"
#include "game/sdk/UserJumpAPI.h"
#include "game/services/ADControl.h"
#include "game/services/AnZhi.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/LogPageManager.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/services/Payment.h"
#include "game/services/SanLiuLing.h"
#include "game/services/StepLoggerManager.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelGameOption.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"

#include <string>

using namespace eng;

PanelMainMenu* PanelMainMenu::self = nullptr;

void PanelMainMenu::Register(TypeBuilder<PanelMainMenu>& t) {
    t.field("startAniTF", &PanelMainMenu::startAniTF)
        .field("ID", &PanelMainMenu::ID)
        .field("emailNumTF", &PanelMainMenu::emailNumTF)
        .field("emailnum", &PanelMainMenu::emailnum)
        .field("cdKeyPanel", &PanelMainMenu::cdKeyPanel)
        .field("initAni", &PanelMainMenu::initAni)
        .field("btnLottery", &PanelMainMenu::btnLottery)
        .field("btn360TF", &PanelMainMenu::btn360TF)
        .field("btnAniZhi", &PanelMainMenu::btnAniZhi)
        .field("btn4399", &PanelMainMenu::btn4399)
        .field("EditionOneTF", &PanelMainMenu::EditionOneTF)
        .field("EditionTwoTF", &PanelMainMenu::EditionTwoTF)
        .field("selectUserPratice", &PanelMainMenu::selectUserPratice)
        .field("policyTut", &PanelMainMenu::policyTut)
        .field("btnSelect", &PanelMainMenu::btnSelect)
        .field("btnAge", &PanelMainMenu::btnAge)
        .field("btnUserServer", &PanelMainMenu::btnUserServer)
        .field("btnUserPrivacy", &PanelMainMenu::btnUserPrivacy)
        .method("BtnStart", &PanelMainMenu::BtnStart)
        .method("BtnExit", &PanelMainMenu::BtnExit)
        .method("BtnOption", &PanelMainMenu::BtnOption)
        .method("BtnLogin", &PanelMainMenu::BtnLogin)
        .method("BtnActivity", &PanelMainMenu::BtnActivity)
        .method("BtnEmail", &PanelMainMenu::BtnEmail)
        .method("BtnService", &PanelMainMenu::BtnService)
        .method("BtnCDKey", &PanelMainMenu::BtnCDKey)
        .method("BtnUserServer", &PanelMainMenu::BtnUserServer)
        .method("BtnUserPrivacy", &PanelMainMenu::BtnUserPrivacy)
        .method("BtnSelect", &PanelMainMenu::BtnSelect)
        .method("OnClickAge", &PanelMainMenu::OnClickAge)
        .method("showEmailNum", &PanelMainMenu::showEmailNum)
        .method("showAdPage", &PanelMainMenu::showAdPage);
}

namespace {
// Taking a pointer to member lets callers name a clip without touching the manager, which may be
// null.
void Play(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->*clip);
}
void Shown(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
// Buttons are children of the screen: they go with it, so the listeners never outlive it.
template <class F> void Wire(const Ref<GameObject>& go, F fn) {
    if (go)
        if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(fn);
}
void SendStep(int step) {
    if (StepLoggerManager* steps = StepLoggerManager::Instance()) steps->SendStep(step);
}
} // namespace

void PanelMainMenu::Awake() {
    // Both openPanel and exitPanel place the screen relative to this point, so repeated exits do
    // not push it further away. It has to be read before either moves the screen.
    initPos = transform().position();
    self = this;
    if (InitSet::self) {
        // 1 shows EditionOneTF, 2 shows EditionTwoTF and 0 hides both; another value leaves both
        // as they were.
        switch (static_cast<int>(InitSet::self->versionType)) {
        case 0:
            Shown(EditionOneTF, false);
            Shown(EditionTwoTF, false);
            break;
        case 1:
            Shown(EditionOneTF, true);
            Shown(EditionTwoTF, false);
            break;
        case 2:
            Shown(EditionOneTF, false);
            Shown(EditionTwoTF, true);
            break;
        default:
            break;
        }
    }
    Wire(btnSelect, [this] { BtnSelect(); });
    Wire(btnAge, [this] { OnClickAge(); });
    Wire(btnUserServer, [this] { BtnUserServer(); });
    Wire(btnUserPrivacy, [this] { BtnUserPrivacy(); });
}

// Runs on activation only. A return through openPanel after exitPanel does not repeat it, because
// exitPanel leaves the object active.
void PanelMainMenu::OnEnable() {
    Shown(btnLottery, false);
    if (TarvicManager::self) Log::Debug("cid: ", TarvicManager::self->getChannelID());
    if (ADControl::instance) ADControl::instance->ShowAD(2);
}

void PanelMainMenu::Start() {
    // From the title screen on, the phone never dims or locks while the game runs.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    if (Payment::GetIsHavaInternet()) Payment::InitOperator();
    if (TarvicManager::self) TarvicManager::self->initPusePaymentData();

    // Without InitSet the channel falls back to 通用, which matches none of the three buttons below.
    const BuildChannnel channel = InitSet::self ? InitSet::self->buildChannel : BuildChannnel::通用;
    const Data* data = Data::self;
    // The first two buttons need their own channel, their service object and a Data record saying
    // the player is not logged in there yet; the third goes by is4399 instead.
    Shown(btn360TF, channel == BuildChannnel::QH_360 && SanLiuLing::self && data && !data->beLogin360);
    Shown(btnAniZhi, channel == BuildChannnel::安智 && AnZhi::self && data && !data->beLoginAniZhi);
    Shown(btn4399, channel == BuildChannnel::V_4399 && TarvicManager::self && TarvicManager::self->is4399);

    SendStep(4);
    if (BattleModeManager::mInstance) BattleModeManager::mInstance->InitManager();

    if (selectUserPratice) selectUserPratice->SetActive(true);
    if (policyTut) policyTut->SetActive(false);
    // A stored 0 and a missing key read the same, so a first run starts unticked with the policy
    // hint up. BtnSelect writes 1 when the tick is set, and the next Start then leaves it on.
    if (PlayerPrefs::GetInt("firstPlayGame", 0) == 0) {
        if (selectUserPratice) selectUserPratice->SetActive(false);
        if (policyTut) policyTut->SetActive(true);
    }
}

void PanelMainMenu::OnDestroy() {
    if (self == this) self = nullptr;
}

PanelMainMenu::~PanelMainMenu() {
    if (self == this) self = nullptr;
}

void PanelMainMenu::OpenPanel() {
    // The lookup covers a screen that has not woken yet, and so has not set self.
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelMainMenu>();
    if (self) self->openPanel();
}

// Tests the active flag, not visibility: after exitPanel the screen is off to the side and this
// still returns true.
bool PanelMainMenu::bePanelActive() {
    return self && self->gameObject().activeSelf();
}

void PanelMainMenu::openPanel() {
    // Activation goes before the move, since Awake is what fills initPos.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    transform().SetPosition(initPos);
    Play(&SoundEffectMgr::E_logo);
    initMainMenu();
    // Lets Update run the gift box check again after each opening.
    checkShowSpeicalGift = false;
    UiPanelEvents::PanelShown(gameObject());
}

void PanelMainMenu::initMainMenu() {
    // The entry goes through self and not a captured this, so it does nothing once the screen is
    // gone. exitPanel must remove it again, or the stack keeps one entry too many.
    if (UiMgr::self)
        UiMgr::self->PanelAction.push_back([] {
            if (self) self->BtnExit();
        });
    if (ID) ID->text = std::string(kIdPrefix) + (TarvicManager::self ? TarvicManager::self->GetUserId() : "");
    showEmailNum();
    beShowStartAni = false;
}

void PanelMainMenu::exitPanel() {
    UiPanelEvents::PanelHidden(gameObject());
    // Only moved out of sight: its per-frame work goes on.
    transform().SetPosition(initPos + Vector3(1000, 0, 0));
    // Pops whatever is on top, so the exit has to come before another panel pushes its own entry.
    if (UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
}

void PanelMainMenu::showEmailNum() {
    // With no bridge, -1 hides the badge just as 0 does; a count of 3 shows it with the text 3.
    const int n = TarvicManager::self ? TarvicManager::self->GetUnReadMailNum() : -1;
    if (n > 0 && emailnum) emailnum->text = std::to_string(n);
    Shown(emailNumTF, n > 0);
}

void PanelMainMenu::SetPlayerData() {
    TarvicManager* bridge = TarvicManager::self;
    const Data* data = Data::self;
    if (!bridge || !data) return;
    // The chapter index goes out one higher: a stored 0 is sent as 1.
    bridge->setActivityUI(0, data->saveDayPayRmbNum, data->saveAllPayRmbNum, data->savePassChapterI + 1,
                          data->GetPlayerHasItems(true));
}

void PanelMainMenu::showAdPage() {
    SetPlayerData();
    if (TarvicManager::self) TarvicManager::self->getAcyivityUI();
}

void PanelMainMenu::Update() {
    MainMenuInitAni* ani = initAni.get();
    // A missing intro counts as finished, so the screen does not wait for it forever.
    const bool over = !ani || ani->initAniOver;
    // openPanel leaves checkLogin alone, so coming back does not start the pop-up chain again.
    if (over && !checkLogin) {
        checkLogin = true;
        StartRoutine(FirstShowChain());
        SendStep(5);
    }
    if (!over) return;
    if (!beShowStartAni) {
        beShowStartAni = true;
        Shown(startAniTF, true);
        StartRoutine(StartAniBlink());
    }
    if (!checkShowSpeicalGift) {
        checkShowSpeicalGift = true;
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_LoginClose);
    }
}

// One blink: two seconds shown, two hidden. Clearing the flag lets Update start the next, so the
// cycle repeats about every four seconds.
Routine PanelMainMenu::StartAniBlink() {
    co_await WaitSeconds{2.f};
    Shown(startAniTF, false);
    co_await WaitSeconds{2.f};
    beShowStartAni = false;
}

// Opens the pop-ups one after another, each wait holding the next back until the current one
// closes. The online reward comes up only when the network is unreachable, and PanelSevenLogin is
// waited for only if showSevenLogin returns true. The activity page comes last.
Routine PanelMainMenu::FirstShowChain() {
    PanelBanHao::OpenPanel();
    co_await WaitWhile([] { return PanelBanHao::bePanelActive(); });
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        PanelOnlineReward::OpenPanel();
        co_await WaitWhile([] { return PanelOnlineReward::bePanelActive(); });
    }
    if (PanelSevenLogin::showSevenLogin()) co_await WaitWhile([] { return PanelSevenLogin::bePanelActive(); });
    showAdPage();
    co_await NextFrame{};
}

void PanelMainMenu::BtnStart() {
    // The active state of the tick object is the agreement itself. An unticked or missing tick
    // stops here with the tip, before anything is logged or closed.
    if (!selectUserPratice || !selectUserPratice->activeSelf()) {
        if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(kAgreementTip);
        return;
    }
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "开始", LogmentPathEnum::Path_SelectTank));
    exitPanel();
    PanelSelectTank::OpenPanel(false, false, false);
}

void PanelMainMenu::BtnExit() {
    Play(&SoundEffectMgr::E_Btn_Back);
    // The counts go before the exit dialog, which may end the process.
    if (LogPageManager* pages = LogPageManager::Instance()) pages->Flush();
    Payment::ExitGame();
}

void PanelMainMenu::BtnOption() {
    PanelGameOption::OpenPanel();
}

void PanelMainMenu::BtnLogin() {
    PanelSevenLogin::OpenPanel();
}

void PanelMainMenu::BtnActivity() {
    SetPlayerData();
    if (TarvicManager::self) TarvicManager::self->GetActivityPage();
}

void PanelMainMenu::BtnEmail() {
    SetPlayerData();
    if (TarvicManager::self) TarvicManager::self->SetShowMail();
}

void PanelMainMenu::BtnService() {
    if (TarvicManager::self) TarvicManager::self->ShowKeFu();
}

void PanelMainMenu::BtnCDKey() {
    if (cdKeyPanel) cdKeyPanel->gameObject().SetActive(true);
}

void PanelMainMenu::BtnUserServer() {
    Play(&SoundEffectMgr::E_Btn_Click);
    UserJumpAPI::jumpUserServerPage();
}

void PanelMainMenu::BtnUserPrivacy() {
    Play(&SoundEffectMgr::E_Btn_Click);
    UserJumpAPI::jumpUserprivacyPage();
}

void PanelMainMenu::BtnSelect() {
    if (policyTut && policyTut->activeSelf()) policyTut->SetActive(false);
    Play(&SoundEffectMgr::E_Btn_Click);
    if (!selectUserPratice) return;
    // The tick flips and its new state is stored: from off, a press turns it on and writes 1; the
    // next press writes 0 and BtnStart refuses again.
    selectUserPratice->SetActive(!selectUserPratice->activeSelf());
    PlayerPrefs::SetInt("firstPlayGame", selectUserPratice->activeSelf() ? 1 : 0);
}

void PanelMainMenu::OnClickAge() {
    PanelAge::OpenPanel();
}
