#pragma once
#include <string>
#include <utility>
#include <vector>

// What a rewarded video pays. The enumerator names are part of the saved daily-count keys, so they never change.
enum class WatchVideoType {
    选择界面免费钻石 = 0,
    免费钻石 = 1,
    免费金币 = 2,
    结算双倍奖励 = 3,
    修复界面免费金币 = 4,
    商店免费金币 = 5,
    商店免费钻石 = 6,
    普通寻宝 = 7,
    神秘夺宝 = 8,
    普通模式修复 = 9,
    无尽模式修复 = 10,
    视频礼包 = 11,
    对战结算双倍奖励 = 12,
    Vostrel礼物_地图 = 13,
    Vostrel礼物_结算 = 14,
    道具1 = 15,
    道具2 = 16,
    道具3 = 17,
    普通结算 = 18,
    无尽结算 = 19,
    对战结算 = 20,
    坦克碎片视频 = 21,
    飞机碎片视频 = 22,
    无 = 100,
};

// Every enumerator with its value, in declaration order.
inline const std::vector<std::pair<std::string, int>>& WatchVideoTypeNames() {
    static const std::vector<std::pair<std::string, int>> names{
        {"选择界面免费钻石", 0},
        {"免费钻石", 1},
        {"免费金币", 2},
        {"结算双倍奖励", 3},
        {"修复界面免费金币", 4},
        {"商店免费金币", 5},
        {"商店免费钻石", 6},
        {"普通寻宝", 7},
        {"神秘夺宝", 8},
        {"普通模式修复", 9},
        {"无尽模式修复", 10},
        {"视频礼包", 11},
        {"对战结算双倍奖励", 12},
        {"Vostrel礼物_地图", 13},
        {"Vostrel礼物_结算", 14},
        {"道具1", 15},
        {"道具2", 16},
        {"道具3", 17},
        {"普通结算", 18},
        {"无尽结算", 19},
        {"对战结算", 20},
        {"坦克碎片视频", 21},
        {"飞机碎片视频", 22},
        {"无", 100},
    };
    return names;
}

// The enumerator's name; a value without one reads as its number.
inline std::string WatchVideoTypeName(WatchVideoType type) {
    for (const auto& [name, value] : WatchVideoTypeNames())
        if (value == static_cast<int>(type)) return name;
    return std::to_string(static_cast<int>(type));
}
