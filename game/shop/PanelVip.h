#pragma once
#include <vector>

// The VIP tiers. Only the grant and the opening are here so far; granted tier indexes and openings are kept.
class PanelVip {
public:
    static std::vector<int> grants;
    // Openings so far, by their pop-after-a-win flag.
    static std::vector<bool> openCalls;

    static void BuyVip(int index);
    static void OpenPanel(bool gamesuccesspop);
};
