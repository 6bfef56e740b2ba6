#pragma once
#include <string_view>

// The shop's reads of saved counts. A damaged or edited store can hold any whole number; a count outside the range
// the shop works with would overflow or mislead its arithmetic, so it is logged and read as the nearest end.
class SavedCount {
public:
    // Daily counts are far below this; it keeps a count's increments clear of overflow.
    static constexpr int kMaxDaily = 1'000'000;
    static constexpr int kMaxLifetime = 1'000'000'000;

    // The int saved under `key` (`def` when missing or of another type), within lo..hi.
    static int Read(std::string_view key, int def, int lo, int hi);
};
