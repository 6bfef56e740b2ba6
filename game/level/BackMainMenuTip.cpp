#include "game/level/BackMainMenuTip.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/level/PanelGamePause.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/ui/GamePanel.h"

using namespace eng;

BackMainMenuTip* BackMainMenuTip::self = nullptr;

void BackMainMenuTip::Awake() {
    self = this;
    AddEventListener({btnBack, btnOK});
}

void BackMainMenuTip::OnDestroy() {
    if (self == this) self = nullptr;
}

void BackMainMenuTip::OpenPanel() {
    if (FindPanel(self, panelName))
        self->gameObject().SetActive(true);
    else
        Log::Error("BackMainMenuTip: no panel template \"", panelName, "\"");
}

bool BackMainMenuTip::bePanelActive() {
    return IsShown(self);
}

void BackMainMenuTip::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnOK.get())
        BtnOK();
}

void BackMainMenuTip::BtnBack() {
    gameObject().SetActive(false);
}

void BackMainMenuTip::BtnOK() {
    // The question closes first: the panels leave the back-key stack in the reverse order of their opening.
    gameObject().SetActive(false);
    // Hiding the pause screen lets go of the HUD's pause it holds; without one shown there is none to let go.
    if (PanelGamePause::bePanelActive()) PanelGamePause::self->exitPanel();
    Data* d = Data::self;
    if (d && d->curGameMode == GameMode::无尽模式) {
        if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->beAllSoundPlay) {
            s->SetBgAudioVolume(1.f);
            s->SetSpeakAudioVolume(1.f);
        }
        PanelEndLessSettle::OpenPanel();
        return;
    }
    if (GamePanel::self)
        GamePanel::self->GoBackCapter();
    else
        Log::Error("BackMainMenuTip: no HUD to leave the level from");
}

void BackMainMenuTip::Register(TypeBuilder<BackMainMenuTip>& t) {
    t.base<PanelBase>().field("btnBack", &BackMainMenuTip::btnBack).field("btnOK", &BackMainMenuTip::btnOK);
}
