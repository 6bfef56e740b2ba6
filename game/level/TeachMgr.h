#pragma once
#include <vector>

// Tutorial steps.
enum class TeachEnum {
    Teach_Null = 0,
    Teach_Move = 1,
    Teach_Attack = 2,
    Teach_Word1 = 3,
    Teach_Tank1_Skill = 4,
    Teach_SaveAnimal1 = 8,
    Teach_SaveAnimal2 = 9,
    Teach_TryRole1 = 10,
    Teach_TryRole2 = 11,
    Teach_FlyModelSkill = 15,
    Teach_FlyModelMove = 16,
    Teach_FlyMoveWord = 17,
};

// The tutorial. Only the loader and saver of its keys (calls are counted) and the over test are here so far.
class TeachMgr {
public:
    static int loadCalls;
    static int saveCalls;
    // Shown count per step (index step - 1); -2 marks a finished step.
    static std::vector<int> saveTeachItemTimes;
    // Maximum count per step; -1 means unlimited.
    static std::vector<int> teachMaxTimes;

    static void GetTeachItemTimes();
    static void SaveTeachItemTimes();
    // True when the step has been shown its maximum number of times or is marked finished.
    static bool CheckTeachOver(TeachEnum step);
    // -2 marks the step finished; any other count is added to it. Then the counts are saved.
    static void setTeachTimes(TeachEnum step, int count);
};
