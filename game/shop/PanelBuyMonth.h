#pragma once

// The month card. Only the loader and saver of its keys are here so far; calls are counted.
class PanelBuyMonth {
public:
    static int loadCalls;
    static int saveCalls;
    // The card may be offered on this install; set by the server bridge.
    static inline bool BeShowBuyMonthGift = false;

    static void SetReadData();
    static void SetSaveData();
};
