#pragma once

// The month card. Only the loader and saver of its keys are here so far; calls are counted.
class PanelBuyMonth {
public:
    static int loadCalls;
    static int saveCalls;
    // The card may be offered on this install; set by the server bridge.
    static inline bool BeShowBuyMonthGift = false;
    // The card was bought.
    static inline bool beBuyMonthGift = false;
    // Openings so far.
    static inline int openCalls = 0;
    static void OpenPanel(bool beLogin) {
        (void)beLogin;
        ++openCalls;
    }

    static void SetReadData();
    static void SetSaveData();
};
