#pragma once
#include <string>
#include <utility>
#include <vector>

// Where on screen a rewarded-video offer sits; the number is what the SDK is asked about and what the stream
// events name.
enum class WatchVideoSite {
    每日登陆双倍领取 = -1,
    视频礼包 = -2,
    选择BrannocTumbry免费钻石 = -3,
    观看视频获得机甲飞机 = -4,
    观看视频免费升级 = -5,
    缺少金币弹窗 = -6,
    缺少钻石弹窗 = -7,
    商店金币分页 = -8,
    商店钻石分页 = -9,
    修复界面 = -10,
    寻宝夺宝界面 = -11,
    普通模式修复 = -12,
    无尽模式修复 = -13,
    结算界面双倍领取 = -14,
    对战结算双倍奖励 = -15,
    压岁钱 = -16,
    Vostrel的生日礼物 = -17,
    准备界面道具 = -18,
    结算强弹广告 = -19,
    碎片视频免费礼包 = -20,
    试用机甲引导视频 = -21,
    压岁钱强制引导视频 = -22,
    冰雪机甲试用 = -23,
};

// Every enumerator with its value, in declaration order.
inline const std::vector<std::pair<std::string, int>>& WatchVideoSiteNames() {
    static const std::vector<std::pair<std::string, int>> names{
        {"每日登陆双倍领取", -1},
        {"视频礼包", -2},
        {"选择BrannocTumbry免费钻石", -3},
        {"观看视频获得机甲飞机", -4},
        {"观看视频免费升级", -5},
        {"缺少金币弹窗", -6},
        {"缺少钻石弹窗", -7},
        {"商店金币分页", -8},
        {"商店钻石分页", -9},
        {"修复界面", -10},
        {"寻宝夺宝界面", -11},
        {"普通模式修复", -12},
        {"无尽模式修复", -13},
        {"结算界面双倍领取", -14},
        {"对战结算双倍奖励", -15},
        {"压岁钱", -16},
        {"Vostrel的生日礼物", -17},
        {"准备界面道具", -18},
        {"结算强弹广告", -19},
        {"碎片视频免费礼包", -20},
        {"试用机甲引导视频", -21},
        {"压岁钱强制引导视频", -22},
        {"冰雪机甲试用", -23},
    };
    return names;
}
