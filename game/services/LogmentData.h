#pragma once
#include <string>

// One row of the analytics tables. In the page-name table `itemId` is a LogmentPathEnum value and `itemName`
// the page's name; the pay-point columns belong to the item table only.
struct LogmentData {
    std::string itemName;
    int itemId = 0;
    int sdkID = 0;
    float Price = 0;
    int nums = 0;
    std::string description;
};
