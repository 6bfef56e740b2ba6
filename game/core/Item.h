#pragma once
#include <string>

// One catalogue item and what the player holds of it.
class Item {
public:
    int itemId = 0;
    int Count = 0;
    int Level = 0;
    int sdkID = 0;
    float Price = 0.f;
    std::string name;
    std::string description;
};
