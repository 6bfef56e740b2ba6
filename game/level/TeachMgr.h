#pragma once

// The tutorial. Only the loader and saver of its keys are here so far; calls are counted.
class TeachMgr {
public:
    static int loadCalls;
    static int saveCalls;

    static void GetTeachItemTimes();
    static void SaveTeachItemTimes();
};
