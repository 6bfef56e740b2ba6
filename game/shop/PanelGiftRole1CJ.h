#pragma once

// The tanks pack. Only its grant is here so far; grants are counted.
class PanelGiftRole1CJ {
public:
    static int buyBackCalls;
    static int openCalls;

    static void BuyBack();
    // The pack is bought, or the five tanks it holds are all owned.
    static bool CheckBuy();
    // Shows the offer; with successpop it was opened by a level win.
    static void OpenPanel(bool successpop, bool beStrong);
};
