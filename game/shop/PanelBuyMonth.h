#pragma once

// The month card. Only the loader and saver of its keys are here so far; calls are counted.
class PanelBuyMonth {
public:
    static int loadCalls;
    static int saveCalls;

    static void SetReadData();
    static void SetSaveData();
};
