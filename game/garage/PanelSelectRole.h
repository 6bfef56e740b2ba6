#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/RoleType.h"
#include "game/garage/SortCompent.h"
#include "game/services/LogmentPathEnum.h"
#include "game/ui/PanelBase.h"
#include "game/ui/SelectPoint.h"

class CarportRoles;
class RoleBtnStrip;
class SlideEventTrigger;

// A garage selection screen: one role at a time with its rank widget, page dots and button strip; the player
// browses with left and right, buys, repairs or upgrades the shown role and starts with it. The tank and plane
// screens differ in the role type, the strip and where start and back lead.
class PanelSelectRole : public PanelBase {
public:
    eng::Ref<SortCompent> sortCompent;
    eng::Ref<SelectPoint> selectPoints;
    // The swipe and tap area over the model.
    eng::Ref<SlideEventTrigger> slideEventTrigger;
    eng::Ref<eng::Transform> btnStartTF;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnLeft;
    eng::Ref<eng::GameObject> btnRight;
    eng::Ref<eng::GameObject> btnFindTreasure;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnUpgrade;
    eng::Ref<eng::GameObject> btnMonth;
    eng::Ref<eng::GameObject> btnMaxLevel;
    eng::Ref<eng::GameObject> btnVideo;
    eng::Ref<eng::GameObject> btnVideoGetRole;
    // The screen was opened from the chapter hub and returns there.
    bool showSelectChapter = false;
    // The role the chapter progress pushes; the tutorial finger points at its unlock button.
    int pushRoleI = -1;
    eng::Vector3 initStartScale = eng::Vector3(1.f, 1.f, 1.f);

    void Awake() override;
    void OnEnable() override;

    // Redraws the screen for the current role; change also swaps the carport model.
    virtual void showDetials(bool change);
    void exitPanel();
    void BtnBack() override = 0;
    virtual void BtnStart(bool showTip) = 0;
    void BtnLeft();
    void BtnRight();
    void BtnClickRole();
    void UpdateVideoBtn();
    void GetVideoAward();
    void OnClickToVideoGetRole();
    void changeRoleShow(bool right);

    static void Register(eng::TypeBuilder<PanelSelectRole>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
    // The shared part of the static OpenPanel of both screens.
    void openPanel(bool showSelectChapter, bool showproperty, bool bebackother);

    virtual RoleType ScreenRoleType() const = 0;
    virtual RoleBtnStrip* Strip() const = 0;
    virtual void ShowPushGift() {}
    // Called after each browsing step, once the new role shows.
    virtual void AfterBrowse() {}
    virtual void RedrawExtras() {}
    // The wait after the carousel's slide-in before clicks return.
    virtual float CarouselSettle() const = 0;
    virtual int AdSite() const = 0;
    virtual bool BlocksClicksOnEnable() const = 0;
    // The wait after the swing back from the other screen before taps return.
    virtual float BackSettle() const = 0;
    // Whether the big last roles slide in from the right when the screen opens on them.
    virtual bool SlidesInBigRoles() const = 0;
    // This screen's carport in the garage, when the garage is there.
    CarportRoles* Carport() const;
    static void HideCarport();
    // Data's current role of this type, and its count.
    int CurrentRole() const;
    int RoleCount() const;
    bool RoleOwned(int roleI) const;
    void SetRoleCurrent(int roleI);

private:
    eng::Routine Carousel(bool right);
    eng::Routine AllowClicksLater(float seconds, bool pushGift);
};
