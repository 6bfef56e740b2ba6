/*
 * Sends the title screen's button clicks to the main menu panel or to a platform service. Start
 * gives every assigned button the same handler, and OnButtonClick tells them apart by comparing
 * the clicked object with each reference. The sound is chosen before the action runs, and nothing
 * happens at all until the panel reports canClick.
 */
#include "game/ui/MainMenuBtnControl.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/AnZhi.h"
#include "game/services/SanLiuLing.h"
#include "game/services/TarvicManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/PanelMainMenu.h"

using namespace eng;

// The names here are the keys by which the references are filled, so a renamed key no longer
// matches data that uses the old one.
void MainMenuBtnControl::Register(TypeBuilder<MainMenuBtnControl>& t) {
    t.field("panelMainMenu", &MainMenuBtnControl::panelMainMenu)
        .field("btnStart", &MainMenuBtnControl::btnStart)
        .field("btnExit", &MainMenuBtnControl::btnExit)
        .field("btnOption", &MainMenuBtnControl::btnOption)
        .field("btnService", &MainMenuBtnControl::btnService)
        .field("btnCDKey", &MainMenuBtnControl::btnCDKey)
        .field("btnEmail", &MainMenuBtnControl::btnEmail)
        .field("btnActivity", &MainMenuBtnControl::btnActivity)
        .field("btnLogin", &MainMenuBtnControl::btnLogin)
        .field("btn360", &MainMenuBtnControl::btn360)
        .field("btnLottery", &MainMenuBtnControl::btnLottery)
        .field("btn4399", &MainMenuBtnControl::btn4399)
        .field("btnAnZhi", &MainMenuBtnControl::btnAnZhi);
}

void MainMenuBtnControl::OnEnable() {
    // Customer service is never offered on this screen.
    if (btnService) btnService->SetActive(false);
}

void MainMenuBtnControl::Start() {
    // The list holds pointers to the Ref members, so no Ref is copied. A new button has to be
    // added here as well as in Register and in OnButtonClick.
    for (const Ref<GameObject>* btn : {&btnStart, &btnExit, &btnOption, &btnService, &btnCDKey, &btnEmail, &btnActivity,
                                       &btnLogin, &btn360, &btnLottery, &btn4399, &btnAnZhi}) {
        // A button left unassigned is skipped, so a screen may leave some of them out.
        if (!*btn) continue;
        if (EventTriggerListener* listener = EventTriggerListener::Get(btn->get()))
            listener->onClick = BindLive(this, &MainMenuBtnControl::OnButtonClick);
    }
}

void MainMenuBtnControl::OnButtonClick(GameObject* go) {
    PanelMainMenu* menu = panelMainMenu.get();
    // This runs before any sound, so a click during the intro is silent too.
    if (!menu || !menu->canClick || !go) return;
    SoundEffectMgr* sound = SoundEffectMgr::self;
    // Start is handled apart and returns early because it has its own sound; all other buttons
    // share the back sound below.
    if (go == btnStart.get()) {
        if (sound) sound->SetPlayEffectAC(sound->E_Btn_Start);
        menu->BtnStart();
        return;
    }
    if (sound) sound->SetPlayEffectAC(sound->E_Btn_Back);
    if (go == btnExit.get()) {
        menu->BtnExit();
    } else if (go == btnOption.get()) {
        menu->BtnOption();
    } else if (go == btnLogin.get()) {
        menu->BtnLogin();
    } else if (go == btnEmail.get()) {
        menu->BtnEmail();
    } else if (go == btnService.get()) {
        menu->BtnService();
    } else if (go == btnCDKey.get()) {
        menu->BtnCDKey();
    } else if (go == btnActivity.get()) {
        menu->BtnActivity();
    } else if (go == btn360.get()) {
        // The platform services are reached through their static instances and may be absent, in
        // which case the click has no effect beyond its sound, or a log line here.
        if (SanLiuLing::self)
            SanLiuLing::self->SetLandScape();
        else
            Log::Debug("360SDK没有初始化");
    } else if (go == btn4399.get()) {
        if (TarvicManager::self) TarvicManager::self->Get4399SignPage();
    } else if (go == btnAnZhi.get()) {
        if (AnZhi::self) AnZhi::self->Login();
    }
    // The lottery button does nothing here.
}
