#pragma once

// Why something was consumed.
enum class ItemTypeEnum {
    Item_Buy = 1,
    Item_LockChapter = 2,
    Item_UpWeapon = 3,
    Item_UpRole = 4,
};
