#pragma once

// Item ids of the prop cards.
class ItemConstant {
public:
    static constexpr int Item_Card_Repair_RoleT = 100;
    static constexpr int Item_Card_Repair_RoleP = 101;
    static constexpr int Item_Card_Cion = 102;
    static constexpr int Item_Card_Protect = 103;
    static constexpr int Item_Card_Time = 104;
};
