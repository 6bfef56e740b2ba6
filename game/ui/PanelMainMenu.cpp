#include "game/ui/PanelMainMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"

using namespace eng;

PanelMainMenu* PanelMainMenu::self = nullptr;

void PanelMainMenu::Register(TypeBuilder<PanelMainMenu>& t) {
    t.field("startAniTF", &PanelMainMenu::startAniTF)
        .field("ID", &PanelMainMenu::ID)
        .field("emailNumTF", &PanelMainMenu::emailNumTF)
        .field("emailnum", &PanelMainMenu::emailnum)
        .field("initAni", &PanelMainMenu::initAni)
        .field("btnLottery", &PanelMainMenu::btnLottery)
        .field("EditionOneTF", &PanelMainMenu::EditionOneTF)
        .field("EditionTwoTF", &PanelMainMenu::EditionTwoTF)
        .field("selectUserPratice", &PanelMainMenu::selectUserPratice)
        .field("policyTut", &PanelMainMenu::policyTut)
        .field("btnStart", &PanelMainMenu::btnStart)
        .field("btnExit", &PanelMainMenu::btnExit)
        .field("btnSelect", &PanelMainMenu::btnSelect)
        .field("btnAge", &PanelMainMenu::btnAge)
        .method("BtnStart", &PanelMainMenu::BtnStart)
        .method("BtnExit", &PanelMainMenu::BtnExit)
        .method("BtnSelect", &PanelMainMenu::BtnSelect)
        .method("OnClickAge", &PanelMainMenu::OnClickAge);
}

namespace {
SoundEffectMgr* Sound() {
    return SoundEffectMgr::self;
}
// Buttons are children of the screen: they go with it, so the listeners never outlive it.
template <class F> void Wire(const Ref<GameObject>& go, F fn) {
    if (go)
        if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(fn);
}
} // namespace

void PanelMainMenu::Awake() {
    initPos = transform().position();
    self = this;
    if (InitSet::self) {
        const int version = static_cast<int>(InitSet::self->versionType);
        auto shown = [](const Ref<Transform>& t, bool on) {
            if (t) t->gameObject().SetActive(on);
        };
        if (version == 0) {
            shown(EditionOneTF, false);
            shown(EditionTwoTF, false);
        } else if (version == 1) {
            shown(EditionOneTF, true);
            shown(EditionTwoTF, false);
        } else if (version == 2) {
            shown(EditionOneTF, false);
            shown(EditionTwoTF, true);
        }
    }
    if (btnLottery) btnLottery->gameObject().SetActive(false);
    Wire(btnStart, [this] {
        if (!canClick) return;
        if (Sound()) Sound()->SetPlayEffectAC(Sound()->E_Btn_Start);
        BtnStart();
    });
    Wire(btnExit, [this] {
        if (!canClick) return;
        if (Sound()) Sound()->SetPlayEffectAC(Sound()->E_Btn_Back);
        BtnExit();
    });
    Wire(btnSelect, [this] { BtnSelect(); });
    Wire(btnAge, [this] { OnClickAge(); });
}

void PanelMainMenu::Start() {
    if (selectUserPratice) selectUserPratice->SetActive(true);
    if (policyTut) policyTut->SetActive(false);
    if (PlayerPrefs::GetInt("firstPlayGame", 0) == 0) {
        if (selectUserPratice) selectUserPratice->SetActive(false);
        if (policyTut) policyTut->SetActive(true);
    }
}

void PanelMainMenu::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelMainMenu::OpenPanel() {
    ++openPanelCalls;
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelMainMenu>();
    if (self) self->openPanel();
}

bool PanelMainMenu::bePanelActive() {
    return self && self->gameObject().activeSelf();
}

void PanelMainMenu::openPanel() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    transform().SetPosition(initPos);
    if (Sound()) Sound()->SetPlayEffectAC(Sound()->E_logo);
    initMainMenu();
    checkShowSpeicalGift = false;
    UiPanelEvents::PanelShown(gameObject());
}

void PanelMainMenu::initMainMenu() {
    if (UiMgr::self)
        UiMgr::self->PanelAction.push_back([] {
            if (self) self->BtnExit();
        });
    if (ID) ID->text = "玩家编号：";
    if (emailNumTF) emailNumTF->gameObject().SetActive(false);
    beShowStartAni = false;
}

void PanelMainMenu::exitPanel() {
    ++exitPanelCalls;
    UiPanelEvents::PanelHidden(gameObject());
    // Only moved out of sight: its per-frame work goes on.
    transform().SetPosition(initPos + Vector3(1000, 0, 0));
    if (UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
}

void PanelMainMenu::showEmailNum() {}

void PanelMainMenu::Update() {
    MainMenuInitAni* ani = initAni.get();
    const bool over = !ani || ani->initAniOver;
    if (over && !checkLogin) {
        checkLogin = true;
        StartRoutine(FirstShowChain());
    }
    if (!over) return;
    if (!beShowStartAni) {
        beShowStartAni = true;
        if (startAniTF) startAniTF->gameObject().SetActive(true);
        StartRoutine(StartAniBlink());
    }
    if (!checkShowSpeicalGift) checkShowSpeicalGift = true;
}

Routine PanelMainMenu::StartAniBlink() {
    co_await WaitSeconds{2.f};
    if (startAniTF) startAniTF->gameObject().SetActive(false);
    co_await WaitSeconds{2.f};
    beShowStartAni = false;
}

Routine PanelMainMenu::FirstShowChain() {
    PanelBanHao::OpenPanel();
    co_await WaitWhile([] { return PanelBanHao::bePanelActive(); });
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        PanelOnlineReward::OpenPanel();
        co_await WaitWhile([] { return PanelOnlineReward::bePanelActive(); });
    }
    co_await NextFrame{};
}

void PanelMainMenu::BtnStart() {
    if (!selectUserPratice || !selectUserPratice->activeSelf()) {
        if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(kAgreementTip);
        return;
    }
    exitPanel();
    PanelSelectTank::OpenPanel(false, false, false);
}

void PanelMainMenu::BtnExit() {
    PlayerPrefs::Save();
    Log::Debug("PanelMainMenu: exit asked");
}

void PanelMainMenu::BtnSelect() {
    if (policyTut && policyTut->activeSelf()) policyTut->SetActive(false);
    if (Sound()) Sound()->SetPlayEffectAC(Sound()->E_Btn_Click);
    if (!selectUserPratice) return;
    selectUserPratice->SetActive(!selectUserPratice->activeSelf());
    PlayerPrefs::SetInt("firstPlayGame", selectUserPratice->activeSelf() ? 1 : 0);
}

void PanelMainMenu::OnClickAge() {
    PanelAge::OpenPanel();
}
