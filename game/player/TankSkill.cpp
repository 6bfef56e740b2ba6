#include "game/player/TankSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "game/player/Player.h"
#include "game/ui/UiMgr.h"

void TankSkill::OnEnable() {
    if (Player* p = Player::self) {
        p->IsDisControl = true;
        p->isInSkill = true;
    }
    StartRoutine(HideSelfAfter(SkillContinueTm));
    if (UiMgr::self) UiMgr::self->isNonShowHpTF = true;
    hidBars_ = true;
    StartRoutine(ShowHpBarsAfter(CameraHideTm));
}

void TankSkill::OnDisable() {
    if (Player* p = Player::self) {
        p->IsDisControl = false;
        p->isInSkill = false;
    }
    // The bars' wait ends with the object; bring them back here so an early end cannot hide them for the run.
    if (hidBars_ && UiMgr::self) UiMgr::self->isNonShowHpTF = false;
    hidBars_ = false;
}

eng::Routine TankSkill::HideSelfAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    gameObject().SetActive(false);
}

eng::Routine TankSkill::ShowHpBarsAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    if (UiMgr::self) UiMgr::self->isNonShowHpTF = false;
    hidBars_ = false;
}
