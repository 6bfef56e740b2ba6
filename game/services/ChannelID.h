#pragma once

// The families of store channels a build can report.
enum class ChannelID { 通用 = 0, 移动 = 1, 电信 = 2, 联通 = 3, 移动MM = 4 };
