#pragma once
#include <string>

// One numbered item of the catalogue: what the table says of it, and the count and level the player holds.
class Item {
public:
    int itemId = 0;
    int Count = 0;
    int Level = 0;
    // Pay point of the item in the store's catalogue; 0 or less when it is not sold for money.
    int sdkID = 0;
    float Price = 0.f;
    std::string name;
    std::string description;
};
