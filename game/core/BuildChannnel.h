#pragma once

// The store channel a build is made for.
enum class BuildChannnel {
    通用 = 0,
    QH_360 = 1,
    百度 = 2,
    悠悠村 = 3,
    咪咕 = 4,
    V_4399 = 5,
    安智 = 6,
    OPPO广告 = 7,
    VIVO广告 = 8,
};
