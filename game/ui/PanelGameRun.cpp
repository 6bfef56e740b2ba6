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

void PanelGameRun::OpenPanel(const std::vector<std::any>& objs) & {
    Instance = this;
    UiPanelBase::OpenPanel(objs);
}

void PanelGameRun::ExitPanel() & {
    UiPanelBase::ExitPanel();
    Instance = nullptr;
}

void PanelGameRun::OnButtonClick(eng::GameObject*) & {
    if (!canClick) return;
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

void PanelGameRun::BtnBack() & {}

void PanelGameRun::Register(eng::TypeBuilder<PanelGameRun>& t) {
    t.base<UiPanelBase>();
}
