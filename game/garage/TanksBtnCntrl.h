/*
 * Answers the questions the shared strip asks about a tank: its role type, the current and the
 * drawn role, and the debris item that serves as its price.
 */
#pragma once
#include "game/garage/RoleBtnStrip.h"

// The tank screens' button strip; it works on Data's current tank.
class TanksBtnCntrl : public RoleBtnStrip {
public:
    int curPlayer = 0;
    // Its level, capped at MaxLevel - 1.
    int curPlayerLv = 0;

    void BtnMaxLv() { MaxLevelBuy(); }
    void updatePanelDetials() override;
    void BtnLoadProperty() override;

    static void Register(eng::TypeBuilder<TanksBtnCntrl>& t);

protected:
    RoleType StripRoleType() const override { return RoleType::T_Tank; }
    int CurrentRole() const override;
    // Stores what was last drawn, which DrawnRole hands back; CurrentRole reads Data instead, so
    // the two can differ.
    void SetDrawn(int roleI, int lv) override {
        curPlayer = roleI;
        curPlayerLv = lv;
    }
    int DrawnRole() const override { return curPlayer; }
    bool SelectionShown() const override;
    // Role 2 has its own debris kind; every other index gets the second one.
    Constant::T_IitemType DebrisPriceKind(int roleI) const override {
        return roleI == 2 ? Constant::T_IitemType::Debris_Role1_3_TTC : Constant::T_IitemType::Debris_Role1_4_ZDC;
    }
};
