#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelSelectRole.h"
#include "game/garage/TanksBtnCntrl.h"

// The tank selection screen, on the way from the main menu to the plane screen (or opened from the chapter hub
// and back there).
class PanelSelectTank : public PanelSelectRole {
public:
    static PanelSelectTank* self;
    static constexpr const char* panelName = "PanelSelectTank";
    eng::Ref<TanksBtnCntrl> tanksBtnContrl;
    // Shown while the current tank is lent for a video trial and not owned.
    eng::Ref<eng::GameObject> tryTip;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // showproperty: back from the upgrade screen; bebackplane: back from the plane screen.
    static void OpenPanel(bool showSelectChapter, bool showproperty, bool bebackplane);
    void BtnStart(bool showTip) override;
    void BtnBack() override;
    // Offers the video trial of tank 6 when it applies; true when it did.
    bool CheckTryRole();

    static void Register(eng::TypeBuilder<PanelSelectTank>& t);

protected:
    RoleType ScreenRoleType() const override { return RoleType::T_Tank; }
    RoleBtnStrip* Strip() const override { return tanksBtnContrl.get(); }
    void ShowPushGift() override;
    void AfterBrowse() override { CheckTryRole(); }
    void RedrawExtras() override;
    float CarouselSettle() const override { return 0.8f; }
    int AdSite() const override { return 3; }
    float BackSettle() const override { return 0.8f; }
    bool SlidesInBigRoles() const override { return true; }
    bool BlocksClicksOnEnable() const override { return true; }
};
