#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelRoleUpdate.h"
#include "game/garage/PlaneBtnContrl.h"

// The plane upgrade screen, opened from the plane selection screen's upgrade button.
class PanelPlaneUpdate : public PanelRoleUpdate {
public:
    static PanelPlaneUpdate* self;
    static constexpr const char* panelName = "PanelPlaneUpdate";
    eng::Ref<PlaneBtnContrl> planeBtnContrl;
    // The selection screen below was opened from the chapter hub; passed back to it.
    bool showSelectChapter = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool showSelectChapter);
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelPlaneUpdate>& t);

protected:
    RoleType ScreenRoleType() const override { return RoleType::T_Plane; }
    RoleBtnStrip* Strip() const override { return planeBtnContrl.get(); }
};
