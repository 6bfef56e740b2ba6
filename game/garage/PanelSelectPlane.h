#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelSelectRole.h"
#include "game/garage/PlaneBtnContrl.h"

// The plane selection screen, between the tank screen and the chapter hub (or opened from the hub and back).
class PanelSelectPlane : public PanelSelectRole {
public:
    static PanelSelectPlane* self;
    static constexpr const char* panelName = "PanelSelectPlane";
    eng::Ref<PlaneBtnContrl> planeBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // showproperty: back from the upgrade screen; bebacktank: coming from the tank screen.
    static void OpenPanel(bool showSelectChapter, bool showproperty, bool bebacktank);
    void BtnStart(bool showTip) override;
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelSelectPlane>& t);

protected:
    RoleType ScreenRoleType() const override { return RoleType::T_Plane; }
    RoleBtnStrip* Strip() const override { return planeBtnContrl.get(); }
    void ShowPushGift() override;
    float CarouselSettle() const override { return 0.4f; }
    int AdSite() const override { return 4; }
    float BackSettle() const override { return 0.f; }
    bool SlidesInBigRoles() const override { return false; }
    bool BlocksClicksOnEnable() const override { return false; }
};
