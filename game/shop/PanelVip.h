#pragma once
#include <vector>

// The VIP tiers. Only the grant is here so far; granted tier indexes are kept.
class PanelVip {
public:
    static std::vector<int> grants;

    static void BuyVip(int index);
};
