#pragma once
#include <string>

// One pay point of the paid-goods catalogue.
struct PaymentItem {
    int sdkId = 0;
    float Price = 0;
    int itemID = 0;
    int nums = 0;
    int ex_nums = 0;
    std::string name;
};
