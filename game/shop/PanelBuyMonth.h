#pragma once

// The month card. Only the loader and saver of its keys are here so far; calls are counted.
class PanelBuyMonth {
public:
    static int loadCalls;
    static int saveCalls;
    // The card may be offered on this install; set by the server bridge.
    static inline bool BeShowBuyMonthGift = false;

    // The card is owned; today's claim was taken.
    static inline bool beBuyMonthGift = false;
    static inline bool hasGetMonthGift = false;

    static void SetReadData();
    static void OpenPanel(bool beShowGift);
    static void SetSaveData();
};
