#pragma once

// The checks both goal panels make before a level starts: a broken tank or plane goes to repair, then one
// energy point is spent. Each returns false when the start must stop (the prompt it opened takes over).
class RoleStartChecks {
public:
    // tankTrialExempt: a tank lent by video may start broken.
    static bool CheckRepair(bool showRepairTank, bool showRepairPlane, bool tankTrialExempt);
    static bool SpendEnergy();
    // The page record "开始" of a level start.
    static void LogStart();
};
