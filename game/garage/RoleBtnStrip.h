#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/RoleType.h"
#include "game/garage/RoleCost.h"
#include "game/ui/ShowCostBtn.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
}

// The garage button strip under the shown role: unlock (for its price or for fragments), level up (for the next
// level's price or, once a day, for a video), maximum level, repair. It decides which buttons show and what each
// costs, and hands every purchase to the role operations of Data. The tank and plane strips differ only in the
// role they work on and the screens they redraw.
class RoleBtnStrip : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> thisTF;
    eng::Ref<eng::Transform> btnUnLockTF;
    eng::Ref<ShowCostBtn> btnUpdate;
    eng::Ref<eng::Transform> btnMaxLevelTF;
    eng::Ref<eng::Transform> btnRepair;
    eng::Ref<ShowCostBtn> costUnLock;
    eng::Ref<ShowCostBtn> costUnLock_KS;
    std::vector<eng::Ref<ShowCostBtn>> costMaxLv;
    eng::Ref<eng::Transform> unLockDebris;
    eng::Ref<eng::Text> unLockDebrisCost;
    eng::Ref<eng::Image> unLockDebrisImg;
    eng::Ref<eng::Transform> upLVDianTF;
    eng::Ref<eng::Animator> upLVAniBreath;
    eng::Ref<eng::Transform> upLVAniLight;
    eng::Ref<eng::GameObject> btnVideoToUpdate;

    RoleCost roleCost;
    // 0: the unlock state is drawn; 1: the owned state.
    int btnType = 0;
    // On an upgrade screen (true) or a selection screen (false).
    bool beHideUpLvBtn = false;
    eng::Vector3 initPos;
    // The latest redraws asked of this strip, by screen form, oldest first.
    std::vector<bool> showBtnCalls;

    void Awake() override;

    // Redraws the strip for the current role.
    void showBtn(bool beHideUpLVBtn);
    void hideTransform();
    // The upgrade screen's intro of the strip.
    void showInitAni();
    void BtnUnLock();
    void BtnUpdateLV();
    void BtnRepair();
    // Redraws whichever of this role type's selection and upgrade screens is shown.
    virtual void updatePanelDetials() = 0;
    virtual void BtnLoadProperty() = 0;
    void consumeRepair();
    // The maximum-level button's action (the tank strip calls it BtnMaxLv, the plane strip BtnMaxLevel).
    void MaxLevelBuy();

    static void Register(eng::TypeBuilder<RoleBtnStrip>& t);

protected:
    virtual RoleType StripRoleType() const = 0;
    // The role shown: Data's current tank or plane.
    virtual int CurrentRole() const = 0;
    // The index and capped level the last redraw drew.
    virtual void SetDrawn(int roleI, int lv) = 0;
    virtual int DrawnRole() const = 0;
    // Whether the selection screen of this role type is shown.
    virtual bool SelectionShown() const = 0;
    // The fragment kind the price display shows once enough fragments are held.
    virtual Constant::T_IitemType DebrisPriceKind(int roleI) const = 0;

private:
    eng::Routine ShowLater(eng::Ref<eng::Transform> tf, float seconds);
    eng::Routine ShowNextFrame(eng::Ref<eng::Transform> tf);
    void OpenRepair(RoleType type, int roleI);
    const std::vector<int>* Debris() const;
    std::string DebrisPicture(int roleI) const;
};
