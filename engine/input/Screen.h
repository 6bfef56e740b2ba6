#pragma once
#include "engine/input/ScreenOrientation.h"
#include "engine/input/SleepTimeout.h"

#include <functional>

namespace eng {

// The device screen of the current engine, in pixels (default 960 x 540, landscape).
// Without a running engine the getters read the defaults and the setters do nothing.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below one pixel are refused with a logged error.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static float dpi();
    static void SetDpi(float dpi);
    // Seconds before the screen dims, or SleepTimeout::NeverSleep / SystemSetting. It holds for the engine's
    // whole run, across scene loads; other values below one second are refused with a logged error.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Called with the new size after each resolution change; returns an id for removal.
    static int AddResolutionListener(std::function<void(int width, int height)> listener);
    static void RemoveResolutionListener(int id);
};

} // namespace eng
