/*
 * Puts a Bitch component in a fresh world for each of five screen sizes and checks the resolution
 * it applies at its start and again after each of two pause-and-resume cycles.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "game/core/Bitch.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace eng;

TEST(ScreenResolutionTest, LargeScreensDropToTheDesignSizeAndTheWidthFlipsParityAtEveryResume) {
    struct Case {
        int w, h;
        // The resolution after the start, then after each of two resumes.
        std::vector<std::pair<int, int>> applied;
    };
    // The short side becomes 540 and the other follows the ratio: 2340 * 540 / 1080 = 1170,
    // applied as 1171 and 1170 in turn. At 2048x1536 the width is held at 960 instead, so the
    // height is 960 * 1536 / 2048 = 720.
    const Case cases[] = {
        {2340, 1080, {{1171, 540}, {1170, 540}, {1171, 540}}}, // wider than 16:9
        {1280, 720, {{961, 540}, {960, 540}, {961, 540}}},     // exactly 16:9
        {2048, 1536, {{961, 720}, {960, 720}, {961, 720}}},    // narrower: the height grows instead
        {960, 540, {{960, 540}, {960, 540}, {960, 540}}},      // not above the design width: left alone
        {800, 480, {{800, 480}, {800, 480}, {800, 480}}},
    };
    for (const Case& c : cases) {
        TestWorld w;
        Screen::SetResolution(c.w, c.h, true);
        w.Create("Bitch")->AddComponent<Bitch>();
        w.Step();
        for (size_t i = 0; i < c.applied.size(); ++i) {
            // Entry 0 is the state after the start alone, so three entries need only two resumes.
            if (i > 0) {
                w.engine().SendApplicationPause(true);
                w.engine().SendApplicationPause(false);
            }
            EXPECT_EQ(Screen::width(), c.applied[i].first) << c.w << "x" << c.h << " call " << i;
            EXPECT_EQ(Screen::height(), c.applied[i].second) << c.w << "x" << c.h << " call " << i;
        }
    }
}
