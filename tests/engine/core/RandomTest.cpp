#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace eng;

namespace {

std::vector<int> DrawInts(int n, int lo, int hi) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Random::Range(lo, hi));
    return v;
}

} // namespace

TEST(Random, SameSeedGivesSameSequenceAndIsRemembered) {
    Random::InitState(77);
    EXPECT_EQ(Random::Seed(), 77u);
    std::vector<int> a = DrawInts(50, 0, 1000);
    Random::Range(0.f, 1.f);
    Random::InitState(77);
    EXPECT_EQ(DrawInts(50, 0, 1000), a);
    Random::InitState(78);
    EXPECT_NE(DrawInts(50, 0, 1000), a);
}

// Fixed values for fixed seeds: a change of generator or of the mapping from raw outputs (e.g. to a
// library distribution) would change what a seeded game plays on some platform.
TEST(Random, DrawsAreFixedForASeed) {
    Random::InitState(5489); // the generator's reference seed: first raw output 3499211612
    EXPECT_FLOAT_EQ(Random::value(), 3499211612.0f / 4294967295.0f);

    Random::InitState(20240601);
    EXPECT_EQ(DrawInts(6, 0, 100), (std::vector<int>{95, 88, 9, 34, 9, 22}));
    EXPECT_FLOAT_EQ(Random::Range(-5.f, 5.f), 1.53813791f);
    EXPECT_FLOAT_EQ(Random::Range(-5.f, 5.f), 1.22736025f);
    EXPECT_FLOAT_EQ(Random::Range(-5.f, 5.f), 2.92586565f);
    EXPECT_EQ(DrawInts(3, -1000000, 1000000), (std::vector<int>{875883, 927825, 823855}));
}

TEST(Random, WholeNumberRangeExcludesTheUpperBound) {
    Random::InitState(1);
    std::set<int> seen;
    for (int v : DrawInts(2000, -3, 4))
        seen.insert(v);
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));

    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(Random, ReversedWholeNumberBoundsGiveValuesAboveMaxUpToMin) {
    Random::InitState(2);
    std::set<int> seen;
    for (int v : DrawInts(2000, 10, 6))
        seen.insert(v);
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9, 10}));
    EXPECT_EQ(Random::Range(1, 0), 1);
}

TEST(Random, ExtremeWholeNumberBoundsStayInRange) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        int a = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(a, INT_MAX);
        int b = Random::Range(INT_MAX, INT_MIN);
        EXPECT_GT(b, INT_MIN);
    }
}

// With a span of 3e9 plain modulo would make the lowest ~1.29e9 values twice as likely (60% of draws
// instead of 43%).
TEST(Random, WideRangesAreUnbiased) {
    Random::InitState(4);
    const int lo = INT_MIN;
    const int hi = static_cast<int>(static_cast<int64_t>(INT_MIN) + 3'000'000'000LL);
    const int64_t low = 4'294'967'296LL - 3'000'000'000LL;
    int inLow = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        if (static_cast<int64_t>(Random::Range(lo, hi)) - lo < low) ++inLow;
    }
    EXPECT_NEAR(static_cast<double>(inLow) / n, static_cast<double>(low) / 3e9, 0.02);
}

TEST(Random, FloatDrawsStayBetweenTheBoundsEitherWayRound) {
    Random::InitState(5);
    float lowest = 1.f, highest = 0.f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(3.f, -2.f);
        ASSERT_GE(r, -2.f);
        ASSERT_LE(r, 3.f);
        float tiny = Random::Range(1e7f, 1e7f + 1.f); // rounding must not step past either end
        ASSERT_GE(tiny, 1e7f);
        ASSERT_LE(tiny, 1e7f + 1.f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}
