#pragma once

namespace eng {

// Special values of Screen::sleepTimeout; positive values are seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

} // namespace eng
