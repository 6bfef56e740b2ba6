/*
 * Swaps in a sink that records level and text, logs below, at and above the Warning threshold, and
 * checks which lines arrive and how mixed arguments are joined.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

TEST(Log, SinkReceivesLinesAtOrAboveTheMinimumLevel) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    auto old = Log::SetSink([&](LogLevel l, const std::string& s) { lines.emplace_back(l, s); });
    Log::SetMinLevel(LogLevel::Warning);
    Log::Debug("hidden");
    Log::Warning("count ", 3, " of ", 2.5f);
    Log::Error("bad");
    Log::SetMinLevel(LogLevel::Debug);
    // The sink writes to a local vector, so the old one returns before an ASSERT can leave the
    // test.
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_EQ(lines[0].second, "count 3 of 2.5");
    EXPECT_EQ(lines[1].first, LogLevel::Error);
}
