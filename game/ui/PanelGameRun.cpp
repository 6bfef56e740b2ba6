/*
 * Keeps Instance pointing at the run panel while it is open. OpenPanel sets it before the base
 * opens and ExitPanel clears it after the base closes, so base code in between can still reach the
 * panel; OnDestroy covers a panel destroyed without an exit.
 */
#include "game/ui/PanelGameRun.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"

PanelGameRun* PanelGameRun::Instance = nullptr;

void PanelGameRun::Awake() {
    AddEventListener({});
}

void PanelGameRun::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

template <class> void PanelGameRun::OpenPanel(const std::vector<std::any>& objs) {
    Instance = this;
    UiPanelBase::OpenPanel(objs);
}

template <class> void PanelGameRun::ExitPanel() {
    UiPanelBase::ExitPanel();
    Instance = nullptr;
}

template <class> void PanelGameRun::OnButtonClick(eng::GameObject*) {
    if (!canClick) return;
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

template <class> void PanelGameRun::BtnBack() {}

// With the template bodies kept in this file, other files can link to these four only through the
// explicit instantiations.
template void PanelGameRun::OpenPanel(const std::vector<std::any>&);
template void PanelGameRun::ExitPanel();
template void PanelGameRun::OnButtonClick(eng::GameObject*);
template void PanelGameRun::BtnBack();

void PanelGameRun::Register(eng::TypeBuilder<PanelGameRun>& t) {
    t.base<UiPanelBase>();
}
