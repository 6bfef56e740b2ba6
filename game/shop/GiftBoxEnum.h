/*
 * Gives each offer a fixed number from 1 to 23. The numbers do not follow tiers: Gift_VIP2 is 2
 * but Gift_VIP3 is 16.
 */
#pragma once

// The offers a gift-push rule can name.
enum class GiftBoxEnum {
    Gift_VIP1 = 1,
    Gift_VIP2 = 2,
    Gift_VIP_ALL = 3,
    Gift_CJHT = 4,
    Gift_WDXR = 5,
    Gift_VSTLW = 6,
    Gift_Role1_4 = 7,
    Gift_Role1_5 = 8,
    Gift_Role2_4 = 9,
    Gift_Role2_5 = 10,
    Gift_YSQ = 11,
    Gift_TryRoleBuy = 12,
    Gift_Role1_3 = 13,
    Gift_Month = 14,
    Gift_Role1_6 = 15,
    Gift_VIP3 = 16,
    Gift_VIP3_CZ = 17,
    Gift_Role1_7 = 18,
    Gift_Role2_6 = 19,
    Gift_NewYear = 20,
    黄金荣耀降临礼包 = 21,
    Tumbry支援礼包 = 22,
    OPPO广告 = 23,
};
