#pragma once

// The planes pack. Only its grant is here so far; grants are counted.
class PanelGiftRole2WD {
public:
    static int buyBackCalls;

    static void BuyBack();
    // The pack is bought (its saved flag).
    static bool CheckBuy();
    static int openCalls;
    static void OpenPanel(bool successpop);
};
