#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/RoleType.h"
#include "game/garage/PropertyDetials.h"
#include "game/ui/PanelBase.h"
#include "game/ui/SelectPoint.h"

class CarportRoles;
class RoleBtnStrip;
class SlideEventTrigger;

// A garage upgrade screen: the role's values now and at the next level and the strip in its upgrade form
// (unlock, level up, video level-up, maximum level). The player may browse here too; back returns to the
// selection screen of the same type.
class PanelRoleUpdate : public PanelBase {
public:
    eng::Ref<SelectPoint> selectPoints;
    eng::Ref<PropertyDetials> propertyDetials;
    // The swipe and tap area over the model.
    eng::Ref<SlideEventTrigger> slideEventTrigger;
    eng::Ref<eng::Transform> btnBackTF;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnLeft;
    eng::Ref<eng::GameObject> btnRight;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> btnMaxLevel;
    eng::Ref<eng::GameObject> btnVideoToUpdate;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void showDetials(bool change);
    void BtnLeft();
    void BtnRight();
    void BtnClickRole();
    void OnClickToVideoUpdateLV();
    void changeRoleShow(bool right);
    void initPanelAni();

    static void Register(eng::TypeBuilder<PanelRoleUpdate>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
    virtual RoleType ScreenRoleType() const = 0;
    virtual RoleBtnStrip* Strip() const = 0;
    int CurrentRole() const;
    void SetRoleCurrent(int roleI);
    int RoleCount() const;
    CarportRoles* Carport() const;
    // Back and browsing wait until the garage camera has moved in.
    bool CanLeaveOrBrowse() const;
    static void MoveCameraOut();

private:
    eng::Routine Intro();
    eng::Routine Carousel(bool right);
};
