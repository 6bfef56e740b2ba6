/*
 * Ties the shared strip to planes by fixing the role type and keeping the index and level drawn
 * last. The strip writes both through SetDrawn and reads the index back through DrawnRole.
 */
#pragma once
#include "game/garage/RoleBtnStrip.h"

// The plane screens' button strip; it works on Data's current plane.
class PlaneBtnContrl : public RoleBtnStrip {
public:
    // The plane drawn last, which can differ from Data's current plane until the next redraw.
    int curFollowC = 0;
    // Its level, capped at MaxLevel - 1.
    int curFollowCLv = 0;

    void BtnMaxLevel() { MaxLevelBuy(); }
    void updatePanelDetials() override;
    void BtnLoadProperty() override;

    static void Register(eng::TypeBuilder<PlaneBtnContrl>& t);

protected:
    RoleType StripRoleType() const override { return RoleType::T_Plane; }
    int CurrentRole() const override;
    void SetDrawn(int roleI, int lv) override {
        curFollowC = roleI;
        curFollowCLv = lv;
    }
    int DrawnRole() const override { return curFollowC; }
    bool SelectionShown() const override;
    // Index 2 has its own fragment kind; every other index gets the second one.
    Constant::T_IitemType DebrisPriceKind(int roleI) const override {
        return roleI == 2 ? Constant::T_IitemType::Debris_Role2_3_ZCJ : Constant::T_IitemType::Debris_Role2_4_WLJ;
    }
};
