#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A calendar date and time of day, years 1 to 9999 of the proleptic Gregorian calendar, with no time
// zone inside: whether it is local or UTC is up to whoever made it. Held as a tick count (100 ns units
// since 0001-01-01 00:00), the form several device SDKs exchange, so their values round-trip exactly.
// All arithmetic is on whole days and ticks; nothing depends on the system time zone.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 719'162 * TicksPerDay; // 1970-01-01 00:00

    // 0001-01-01 00:00:00.
    DateTime() = default;
    // The fields must be valid (see FromFields); invalid ones are logged as an error and give 0001-01-01.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // Rejects anything outside year 1-9999, month 1-12, the days of that month, hour 0-23, minute and
    // second 0-59, millisecond 0-999.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0);
    static std::optional<DateTime> FromTicks(int64_t ticks);
    // The fields of a Unix time, read as UTC.
    static std::optional<DateTime> FromUnixSeconds(int64_t seconds);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(Raw{}, MaxTicks); }

    static bool IsLeapYear(int year);
    // 0 for a month outside 1-12.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const; // 1-366
    int DayOfWeek() const; // 0 = Sunday
    DateTime Date() const; // the same day at midnight

    int64_t Ticks() const { return ticks_; }
    // Seconds since 1970-01-01 00:00 with the fields read as UTC, rounded down.
    int64_t ToUnixSeconds() const;

    // Results past either end of the calendar are clamped to it and logged as a warning.
    DateTime AddSeconds(double seconds) const; // rounded to the nearest tick
    DateTime AddDays(int days) const;
    // Keeps the time of day; a day past the end of the new month becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // The difference in seconds, negative when b is later.
    friend double operator-(const DateTime& a, const DateTime& b) {
        return static_cast<double>(a.ticks_ - b.ticks_) / static_cast<double>(TicksPerSecond);
    }
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

    // Tokens: yyyy yy MM M dd d HH H mm m ss s fff. Text in single quotes is copied as is ('' is a
    // quote); every other character, including letters that form no token, is copied too.
    std::string Format(std::string_view pattern) const;
    // yyyy-MM-dd HH:mm:ss
    std::string ToString() const;

    // Accepts, after trimming surrounding white space: yyyy-MM-dd HH:mm:ss, yyyy-MM-ddTHH:mm:ss,
    // yyyy/M/d H:m:s (each optionally followed by .fraction of 1-7 digits), yyyy-MM-dd, yyyy/M/d and
    // yyyyMMdd. Anything else, or any field out of range, gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    // The whole text must match the pattern (tokens as for Format). Two-digit numeric tokens take exactly
    // two digits, one-letter ones one or two; yy reads 00-49 as 20xx and 50-99 as 19xx.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

private:
    struct Raw {};
    DateTime(Raw, int64_t ticks) : ticks_(ticks) {}
    DateTime AddTicksClamped(int64_t delta) const;

    int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& os, const DateTime& t);

} // namespace eng
