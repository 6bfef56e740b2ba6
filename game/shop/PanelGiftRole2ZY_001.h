#pragma once

// The 0.01-yuan pack. Only its grant is here so far; grants are counted.
class PanelGiftRole2ZY_001 {
public:
    static int buyBackCalls;

    static void BuyBack();
    static int openCalls;
    static void OpenPanel();
};
