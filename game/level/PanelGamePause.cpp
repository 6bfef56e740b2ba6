/*
 * Shows the pause screen of a level and gives the pause back when it closes. OpenPanel reports to
 * its caller whether the pause now belongs to the panel and records that in pauseHeld_. Closing
 * goes through exitPanel, whose deactivation leads to OnDisable, where the pause is released.
 */
#include "game/level/PanelGamePause.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/level/BackMainMenuTip.h"
#include "game/services/ADControl.h"

using namespace eng;

PanelGamePause* PanelGamePause::self = nullptr;

void PanelGamePause::Awake() {
    self = this;
    AddEventListener({btnBack, btnContinue});
    if (ADControl::instance) ADControl::instance->ShowAD(7);
}

void PanelGamePause::OnDisable() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

void PanelGamePause::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

bool PanelGamePause::OpenPanel() {
    if (!FindPanel(self, panelName) || IsShown(self)) return false;
    self->gameObject().SetActive(true);
    // Activating the object may still not make it visible. Then pauseHeld_ stays false and the
    // caller is told not to pause, so no pause is left without an owner.
    if (!IsShown(self)) return false;
    self->pauseHeld_ = true;
    return true;
}

bool PanelGamePause::bePanelActive() {
    return IsShown(self);
}

void PanelGamePause::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnContinue.get())
        ContinueGame();
}

void PanelGamePause::ContinueGame() {
    // Hiding comes first and releases the pause through OnDisable; the volumes are then raised
    // only if sound is switched on.
    exitPanel();
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->beAllSoundPlay) {
        s->SetBgAudioVolume(1.f);
        s->SetSpeakAudioVolume(1.f);
    }
}

void PanelGamePause::BtnBack() {
    BackMainMenuTip::OpenPanel();
}

void PanelGamePause::exitPanel() {
    gameObject().SetActive(false);
}

void PanelGamePause::Register(TypeBuilder<PanelGamePause>& t) {
    t.base<PanelBase>()
        .field("btnContinue", &PanelGamePause::btnContinue)
        .field("btnBack", &PanelGamePause::btnBack)
        .method("ContinueGame", &PanelGamePause::ContinueGame);
}
