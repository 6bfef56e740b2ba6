#pragma once

// The tanks pack. Only its grant is here so far; grants are counted.
class PanelGiftRole1CJ {
public:
    static int buyBackCalls;

    static void BuyBack();
};
