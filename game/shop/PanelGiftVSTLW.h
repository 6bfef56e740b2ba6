#pragma once

// The birthday pack. Only its grant is here so far; grants are counted.
class PanelGiftVSTLW {
public:
    static int buyBackCalls;

    static void BuyBack();
};
