/*
 * Checks AppOptions::Parse directly, without starting the program. A table of single options pins
 * the accepted ranges and the error text, and full argument lists then check the parsed values and
 * flags.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppOptionsTest, StepsAndFrameCountsOutsideTheirRangeAreRefused) {
    struct Case {
        const char* option;
        const char* value;
        bool ok;
    };
    // The pairs sit on both sides of each limit: steps run from 0.0001 to 1, frames from 0 to
    // 10000000, chapters from 1 to 999. The others are malformed: trailing letters, fractions for
    // whole numbers, an empty value, and a count too long for 64 bits.
    const Case cases[] = {
        {"--step", "1e-30", false},      {"--step", "0.00009", false},
        {"--step", "0", false},          {"--step", "-0.01", false},
        {"--step", "inf", false},        {"--step", "nan", false},
        {"--step", "1.5", false},        {"--step", "0.01s", false},
        {"--step", "", false},           {"--step", "0.0001", true},
        {"--step", "1", true},           {"--step", "0.02", true},
        {"--frames", "1e10", false},     {"--frames", "-1", false},
        {"--frames", "10000001", false}, {"--frames", "99999999999999999999", false},
        {"--frames", "2.5", false},      {"--frames", "0", true},
        {"--frames", "10000000", true},  {"--frames", "120", true},
        {"--chapter", "0", false},       {"--chapter", "1000", false},
        {"--chapter", "-3", false},      {"--chapter", "2.0", false},
        {"--chapter", "1", true},        {"--chapter", "999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        std::string error;
        const auto o = AppOptions::Parse({c.option, c.value}, error);
        EXPECT_EQ(o.has_value(), c.ok) << error;
        if (!c.ok) {
            // The message must quote the refused value. For the empty value this holds for any
            // message, since an empty string is found at position 0.
            EXPECT_NE(error.find(c.value), std::string::npos) << error;
        }
    }
    std::string error;
    const auto o = AppOptions::Parse({"--step", "0.02", "--frames", "120"}, error);
    ASSERT_TRUE(o);
    // Exact comparison is meant: the text must become the same float as the literal 0.02f.
    EXPECT_EQ(o->step, 0.02f);
    EXPECT_EQ(o->frames, 120);
}

// Headless is the default; a window runs until closed unless a frame count was asked for.
TEST(AppOptionsTest, WindowIsAskedForAndAFrameCountIsToldApartFromTheDefault) {
    std::string error;
    const auto plain = AppOptions::Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->window);
    EXPECT_FALSE(plain->framesGiven);
    const auto win = AppOptions::Parse({"--window", "--frames", "3600"}, error);
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->window);
    EXPECT_TRUE(win->framesGiven);
    EXPECT_EQ(win->frames, 3600);
}
