#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelRoleUpdate.h"
#include "game/garage/TanksBtnCntrl.h"

// The tank upgrade screen, opened from the tank selection screen's upgrade button.
class PanelTankUpdate : public PanelRoleUpdate {
public:
    static PanelTankUpdate* self;
    static constexpr const char* panelName = "PanelTankUpdate";
    eng::Ref<TanksBtnCntrl> tanksBtnCntrl;
    // The selection screen below was opened from the chapter hub; passed back to it.
    bool beBackSelectChapter = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool beBackSelectChapter);
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelTankUpdate>& t);

protected:
    RoleType ScreenRoleType() const override { return RoleType::T_Tank; }
    RoleBtnStrip* Strip() const override { return tanksBtnCntrl.get(); }
};
