#pragma once

// The red-packet pack. Only its grant is here so far; grants are counted.
class PanelGiftYSQ {
public:
    static int buyBackCalls;

    static void BuyBack();
    static int openCalls;
    static void OpenPanel(bool bePayment);
};
