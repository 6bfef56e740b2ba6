/*
 * Decides whether a level may start and, when it may not, opens the panel that deals with the
 * reason. The functions keep no state and read the shared Data and EnargyMgr. CheckRepair belongs
 * before SpendEnergy, so that a broken vehicle does not cost a point.
 */
#include "game/level/RoleStartChecks.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelHeartTips.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"

namespace {

// Without a Logment nothing is recorded, and the checks go on the same way.
void LogPage(LogmentPathEnum path) {
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, LogmentMgr::GetLogmentPathName(path), path));
}

} // namespace

// The tank is checked first and the first failure returns, so with both vehicles broken only the
// tank's repair panel opens; the plane's turn comes at the next call.
bool RoleStartChecks::CheckRepair(bool showRepairTank, bool showRepairPlane, bool tankTrialExempt) {
    Data* d = Data::self;
    if (!d) {
        eng::Log::Error("RoleStartChecks: no Data; the level cannot start");
        return false;
    }
    if (showRepairTank) {
        const Data::SavePlayer* tank = d->GetSavePlayer(RoleType::T_Tank, d->curPlayerI);
        if (!tank) {
            eng::Log::Error("RoleStartChecks: no saved tank ", d->curPlayerI);
            return false;
        }
        // At Hp 0 a tank passes only if the caller grants the exemption and the tank has
        // beTryByVideo set; either one alone sends it to repair.
        if (tank->Hp <= 0 && !(tankTrialExempt && tank->beTryByVideo)) {
            LogPage(LogmentPathEnum::Path_Repair);
            PanelGameRepair::OpenPanel(RoleType::T_Tank, d->curPlayerI);
            return false;
        }
    }
    if (showRepairPlane) {
        const Data::SavePlayer* plane = d->GetSavePlayer(RoleType::T_Plane, d->curFollowCI);
        if (!plane) {
            eng::Log::Error("RoleStartChecks: no saved plane ", d->curFollowCI);
            return false;
        }
        // The trial exemption does not reach the plane.
        if (plane->Hp <= 0) {
            LogPage(LogmentPathEnum::Path_Repair);
            PanelGameRepair::OpenPanel(RoleType::T_Plane, d->curFollowCI);
            return false;
        }
    }
    return true;
}

bool RoleStartChecks::SpendEnergy() {
    EnargyMgr* energy = EnargyMgr::self;
    if (!energy) {
        // A build without the energy counter lets the player in rather than selling energy it cannot count.
        eng::Log::Error("RoleStartChecks: no EnargyMgr; the level starts without spending energy");
        return true;
    }
    // A true result means the point was taken and the level may start; on false the energy prompt
    // opens instead.
    if (energy->updateEnargy(-1)) return true;
    LogPage(LogmentPathEnum::Path_BuyEnergy);
    PanelHeartTips::OpenPanel();
    return false;
}

void RoleStartChecks::LogStart() {
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, "开始", LogmentPathEnum::Path_GamePanel));
}
