/*
 * Checks the conversion of floating-point values to whole numbers for display, first on its own
 * and then through the HP label. Both tests walk a table that mixes ordinary values with NaN,
 * infinities and range edges, where a plain cast to int would be undefined behaviour.
 */
#include "game/ui/UiNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LabelHp.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace eng;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(UiNumberTest, TruncatesTowardZeroAndSaturatesNaNAndOutOfRangeValues) {
    struct Case {
        double value;
        int want;
    };
    // The row for -12.9 tells truncation from rounding down, which would give -13. At the edges,
    // 2147483647.9 still truncates to the maximum, while 2147483648.0 is out of range and is
    // clamped to it.
    const Case cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.0, 0},
        {-0.5, 0},
        {kNaN, 0},
        {-kNaN, 0},
        {kInf, kMax},
        {-kInf, kMin},
        {1e20, kMax},
        {-1e20, kMin},
        // The edges of the range, on both sides.
        {2147483647.0, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {2147483646.5, kMax - 1},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
        {-2147483647.5, kMin + 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiNumber::ToInt(c.value), c.want) << c.value;
}

TEST(LabelHpTest, ThePercentIsAWholeNumberEvenForAZeroOrBrokenMaximum) {
    struct Case {
        float cur, max;
        const char* text;
        float fill;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Text and bar are derived separately: 199 of 200 is 99.5 percent, cut to "99%", while the bar
    // keeps 0.995. Dividing -30 by 0 gives minus infinity, so the text is clamped to the smallest
    // int and the bar to its 0.005 minimum. The last row's quotient is finite in theory but far
    // beyond the int range.
    const Case cases[] = {
        {50.f, 200.f, "25%", 0.25f},
        {199.f, 200.f, "99%", 0.995f},
        {0.f, 0.f, "0%", 0.f},                // 0 / 0
        {nan, 100.f, "0%", 0.f},              // an unset HP
        {30.f, 0.f, "2147483647%", 1.f},      // a positive HP over no maximum
        {-30.f, 0.f, "-2147483648%", 0.005f}, // the sliver shown while any HP is left
        {3e38f, 1e-30f, "2147483647%", 1.f},
    };
    TestWorld w;
    GameObject* bar = GameObject::Create("LabelHp", nullptr, true);
    auto* label = bar->AddComponent<LabelHp>();
    label->hpImg = GameObject::Create("fill", &bar->transform(), true)->AddComponent<Image>();
    label->hpNum = GameObject::Create("num", &bar->transform(), true)->AddComponent<Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << " of " << c.max);
        // One label serves all rows, so the remembered HP is reset to a value that no row passes
        // as its current HP.
        label->lastHp = -1.f;
        label->ShowHp(c.cur, c.max);
        EXPECT_EQ(label->hpNum->text, c.text);
        EXPECT_FLOAT_EQ(label->hpImg->fillAmount(), c.fill);
    }
}
