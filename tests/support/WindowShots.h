#pragma once
#include "engine/window/Window.h"
#include "tests/support/Picture.h"
#include "tests/support/TempDir.h"

// An offscreen window over the test world, and the screenshots it takes, each read back from a file of its own.
class WindowShots {
    // First, so that SDL finds the offscreen driver named before the window is made.
    bool offscreen_ = UseOffscreenDriver();

public:
    eng::Window win;

    // Draws the current frame and reads the picture back.
    Picture Shot();

private:
    static bool UseOffscreenDriver();
    TempDir dir_;
    int shots_ = 0;
};
