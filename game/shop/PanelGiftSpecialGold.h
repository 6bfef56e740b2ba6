#pragma once

// The special gold pack. Its bought flag is loaded by the central state; the panel writes the key itself.
class PanelGiftSpecialGold {
public:
    static bool saveGiftSpecialGold;
    static int buyBackCalls;

    static void BuyBack();
    // The pack is bought (its saved flag).
    static bool CheckBuy();
    static int openCalls;
    static void OpenPanel(bool successpop);
};
