/*
 * Draws the window, saves it as a PNG in a temporary directory and loads that file back.
 */
#include "tests/support/WindowShots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

bool WindowShots::UseOffscreenDriver() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return true;
}

Picture WindowShots::Shot() {
    win.Draw();
    std::string error;
    const auto file = dir_.path() / ("shot" + std::to_string(++shots_) + ".png");
    // A failed save marks the test failed but does not stop it, so the load still runs.
    EXPECT_TRUE(win.SaveScreenshot(file.string(), error)) << error;
    return Picture::Load(file);
}
