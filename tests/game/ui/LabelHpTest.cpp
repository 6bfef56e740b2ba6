/*
 * Checks that LabelHp turns a current and a maximum HP into a percent text and a bar fill,
 * including inputs where the division gives infinity or no number.
 */
#include "game/ui/LabelHp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace eng;

TEST(LabelHpTest, ThePercentIsAWholeNumberEvenForAZeroOrBrokenMaximum) {
    struct Case {
        float cur, max;
        const char* text;
        float fill;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The percent is cut, not rounded: 199 of 200 is 99.5 and reads 99%, while the fill keeps
    // 0.995. Infinite ratios end at the limits of a 32-bit integer, and the last row gets there by
    // overflowing float.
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
        // Back to -1 before each row, so that no row starts from the HP shown by the one before.
        label->lastHp = -1.f;
        label->ShowHp(c.cur, c.max);
        EXPECT_EQ(label->hpNum->text, c.text);
        EXPECT_FLOAT_EQ(label->hpImg->fillAmount(), c.fill);
    }
}
