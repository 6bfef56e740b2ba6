/*
 * Pins down the calendar arithmetic, tick counts, formatting and parsing of DateTime, mostly
 * through tables of inputs and expected results. At builds the expected values, and so depends on
 * FromFields, which has tests of its own for the fields it refuses. LogCapture replaces the global
 * log sink where a test counts warnings. Failures take two forms: the optional-returning factories
 * and parsers give an empty result, while the constructor and the Add methods log and fall back to
 * a valid date.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// An invalid date is reported as a test failure and replaced by a default DateTime, so a table
// holding it can still be built and the remaining rows still run.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    std::optional<DateTime> t = DateTime::FromFields(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime());
}

// Collects warnings and errors for the length of a test.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object has to stay where it is until the destructor puts
        // the old sink back.
        old_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            // Any level but Debug is kept, so one more message at another level changes the counts
            // that tests compare.
            if (level != LogLevel::Debug) lines.push_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(old_); }
    std::vector<std::string> lines;

private:
    Log::Sink old_;
};

} // namespace

TEST(DateTime, FieldsRoundTrip) {
    DateTime t = At(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.Date(), At(2024, 2, 29));
    DateTime last = DateTime::MaxValue();
    // MaxValue lies one tick below the year 10000, so its milliseconds must be cut off, not
    // rounded: rounding up would give 1000.
    EXPECT_EQ(last.Format("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

TEST(DateTime, FromFieldsRejectsInvalidFields) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row breaks a single field, so no row can pass because of some other bad value. 1900 is
    // there because a century year is a leap year only when divisible by 400, and second 60 shows
    // that leap seconds are refused.
    const Case bad[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},  {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
        {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(DateTime::FromFields(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms))
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
    }
    // The counterpart to 1900 above: 2000 divides by 400, so it has a 29 February.
    EXPECT_TRUE(DateTime::FromFields(2000, 2, 29));
}

TEST(DateTime, ConstructorWithInvalidFieldsLogsAndGivesTheFirstDay) {
    LogCapture log;
    // A constructor can't return an empty optional, so bad fields become tick 0, which is
    // 0001-01-01, and leave one log line.
    DateTime t(2023, 2, 30);
    EXPECT_EQ(t.Ticks(), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2400));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month outside 1 to 12 has zero days, so no day number can be valid in it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, DayOfYear) {
    struct Case {
        DateTime t;
        int day;
    };
    // The rows around day 60 catch a leap day counted in the wrong place: 1 March is 31 + 28 + 1 =
    // 60 in 2023 but 61 in 2024, and 29 February 2000 is itself day 60.
    const Case cases[] = {
        {At(2024, 1, 1), 1},  {At(2024, 12, 31), 366}, {At(2023, 12, 31), 365},
        {At(2023, 3, 1), 60}, {At(2024, 3, 1), 61},    {At(2000, 2, 29), 60},
        {At(1900, 3, 1), 60}, {At(1, 1, 1), 1},        {At(9999, 12, 31), 365},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.t.DayOfYear(), c.day) << c.t;
}

TEST(DateTime, DayOfWeek) {
    struct Case {
        DateTime t;
        int weekday;
    };
    // Weekdays run from 0 for Sunday to 6 for Saturday. Tick 0 falls on a Monday, so day count
    // plus one, modulo 7, gives the number: 0001-01-01 gives 1. The 23:59 row checks that the time
    // of day doesn't push the result to the next weekday.
    const Case cases[] = {
        {At(1, 1, 1), 1},      {At(1970, 1, 1), 4}, {At(2000, 1, 1), 6},   {At(2024, 2, 29, 23, 59), 4},
        {At(2023, 12, 25), 1}, {At(2024, 6, 2), 0}, {At(9999, 12, 31), 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.t.DayOfWeek(), c.weekday) << c.t;
}

TEST(DateTime, AddSecondsCrossesDayMonthAndYearEnds) {
    struct Case {
        DateTime from;
        double seconds;
        DateTime to;
    };
    // The last row carries through all the fields: 90061.25 s is 86400 + 3600 + 60 + 1.25, so noon
    // on 1 January becomes 13:01:01.250 on the 2nd. Binary fractions such as -0.001 are inexact,
    // yet must land on the exact millisecond.
    const Case cases[] = {
        {At(2024, 5, 10, 23, 59, 59), 1, At(2024, 5, 11)},
        {At(2024, 2, 28, 23, 59, 30), 30, At(2024, 2, 29)},
        {At(2023, 2, 28, 23, 59, 30), 30, At(2023, 3, 1)},
        {At(2024, 2, 29, 23, 59, 59, 500), 0.5, At(2024, 3, 1)},
        {At(2023, 12, 31, 23, 59, 59), 1, At(2024, 1, 1)},
        {At(2024, 1, 1), -1, At(2023, 12, 31, 23, 59, 59)},
        {At(2024, 3, 1), -0.001, At(2024, 2, 29, 23, 59, 59, 999)},
        {At(2024, 1, 1), 366 * 86400.0, At(2025, 1, 1)},
        {At(2024, 1, 1, 12), 90061.25, At(2024, 1, 2, 13, 1, 1, 250)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to) << c.from << " + " << c.seconds;
}

TEST(DateTime, AddDaysMonthsAndYearsClampTheDay) {
    EXPECT_EQ(At(2024, 2, 28, 6).AddDays(2), At(2024, 3, 1, 6));
    EXPECT_EQ(At(2024, 1, 1).AddDays(-1), At(2023, 12, 31));
    // When the target month is shorter, the day drops to that month's last one and the time of day
    // stays: 31 January plus one month is 29 February in 2024 and 28 February in 2023.
    EXPECT_EQ(At(2024, 1, 31, 8, 30).AddMonths(1), At(2024, 2, 29, 8, 30));
    EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
    EXPECT_EQ(At(2024, 3, 31).AddMonths(-1), At(2024, 2, 29));
    EXPECT_EQ(At(2023, 11, 15).AddMonths(3), At(2024, 2, 15));
    // Going back past January has to borrow a year for each wrap: one month back from January 2024
    // is December 2023, and twelve more make it December 2022.
    EXPECT_EQ(At(2024, 1, 15).AddMonths(-13), At(2022, 12, 15));
    EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
    EXPECT_EQ(At(2024, 2, 29).AddYears(4), At(2028, 2, 29));
    EXPECT_EQ(At(2024, 7, 4).AddYears(-24), At(2000, 7, 4));
}

TEST(DateTime, ArithmeticPastTheCalendarClampsAndWarns) {
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // Converting a double this large to an integer tick count is undefined in C++, so the limit
    // has to be applied while the value is still a double.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(-1e300), DateTime::MinValue());
    // The extreme int values would overflow if days or years were scaled or added in 32 bits.
    EXPECT_EQ(At(2024, 1, 1).AddDays(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ(At(2024, 1, 1).AddDays(INT_MIN), DateTime::MinValue());
    EXPECT_EQ(At(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    // Clamping discards the time of day as well: 05:00 doesn't survive into MinValue.
    EXPECT_EQ(At(1, 1, 1, 5).AddMonths(-1), DateTime::MinValue());
    EXPECT_EQ(At(2024, 1, 1).AddYears(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ(At(2024, 1, 1).AddYears(INT_MIN), DateTime::MinValue());
    // Nine clamped calls above, one line for each. The NaN call comes after this count, so the
    // test fixes its result, the unchanged time, but not whether it logs.
    EXPECT_EQ(log.lines.size(), 9u);
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(std::nan("")), At(2024, 1, 1));
}

TEST(DateTime, DifferenceInSeconds) {
    // Subtraction gives signed seconds as a double, so fractions and order both count.
    EXPECT_DOUBLE_EQ(At(2024, 1, 1) - At(2023, 12, 31, 23, 59, 58, 500), 1.5);
    EXPECT_DOUBLE_EQ(At(2023, 12, 31, 23, 59, 58, 500) - At(2024, 1, 1), -1.5);
    EXPECT_DOUBLE_EQ(At(2025, 1, 1) - At(2024, 1, 1), 366 * 86400.0);
    EXPECT_DOUBLE_EQ(At(2024, 3, 1) - At(2024, 2, 28), 2 * 86400.0);
    EXPECT_LT(At(2024, 1, 1), At(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_GT(At(2024, 1, 2), At(2024, 1, 1, 23, 59, 59, 999));
}

TEST(DateTime, TicksAndUnixSeconds) {
    EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
    // 719162 days lie between 0001-01-01 and 1970-01-01, at 864,000,000,000 ticks a day. A tick is
    // 100 ns, so the 1.005 s in the next check are 10,050,000 ticks.
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(At(1970, 1, 1, 0, 0, 1, 5).Ticks(), 621355968000000000 + 10'050'000);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);

    // Sub-millisecond ticks from a device survive the round trip.
    EXPECT_EQ(DateTime::FromTicks(638400000001234567)->Ticks(), 638400000001234567);
    // The valid range is 0 to MaxTicks inclusive; one tick beyond either end gives an empty
    // result.
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));

    EXPECT_EQ(At(1970, 1, 1).ToUnixSeconds(), 0);
    EXPECT_EQ(At(2000, 1, 1).ToUnixSeconds(), 946684800);
    // Half a second before the epoch is -0.5 s, which must round down to -1; truncating would give
    // 0 and merge it with the second after the epoch.
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709251199), At(2024, 2, 29, 23, 59, 59));
    // These are the first and last whole seconds of the calendar, each paired with the neighbour
    // that must be refused.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
    EXPECT_FALSE(DateTime::FromUnixSeconds(-62135596801));
    EXPECT_EQ(DateTime::FromUnixSeconds(253402300799), At(9999, 12, 31, 23, 59, 59));
    EXPECT_FALSE(DateTime::FromUnixSeconds(253402300800));
}

TEST(DateTime, FormatTokens) {
    const DateTime t = At(2024, 3, 7, 9, 5, 4, 42);
    struct Case {
        const char* pattern;
        const char* out;
    };
    // Quoted text is copied as it stands, and a doubled quote gives one quote both inside and
    // outside a quoted part: HH'h''s' becomes 09h's. Letters that aren't tokens, such as x and T,
    // pass through, and an unclosed quote makes the rest literal.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-07 09:05:04"},
        {"yy/M/d H:m:s", "24/3/7 9:5:4"},
        {"HH:mm:ss.fff", "09:05:04.042"},
        {"yyyyMMdd", "20240307"},
        {"dd.MM.yyyy", "07.03.2024"},
        {"'day' d 'of' M", "day 7 of 3"},
        {"'yyyy' yyyy", "yyyy 2024"},
        {"HH'h''s'", "09h's"},
        {"''yy''", "'24'"},
        {"x-yyyyT", "x-2024T"},
        {"", ""},
        {"'open", "open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.Format(c.pattern), c.out) << c.pattern;
    EXPECT_EQ(t.ToString(), "2024-03-07 09:05:04");
    EXPECT_EQ(At(5, 1, 1).Format("yyyy yy"), "0005 05");
    EXPECT_EQ(At(2024, 11, 23, 18, 45, 30).Format("M/d H:m:s"), "11/23 18:45:30");
}

TEST(DateTime, Parse) {
    struct Case {
        const char* text;
        std::optional<DateTime> want;
    };
    const DateTime noon = At(2024, 2, 29, 12, 0, 0);
    // Dashed dates need two-digit months and days, slashed ones take one or two digits, and eight
    // bare digits also work. A time needs its seconds. Up to seven fraction digits fit, since
    // seven are whole ticks: .1234567 is 1234567 ticks. Outer white space is trimmed, which is why
    // a date with a trailing space passes. The escaped bytes have a string literal of their own
    // because a hex escape would otherwise swallow the 02 after it.
    const Case cases[] = {
        {"2024-02-29 12:00:00", noon},
        {"  2024-02-29 12:00:00\t\n", noon},
        {"2024-02-29T12:00:00", noon},
        {"2024-02-29T12:00:00.5", At(2024, 2, 29, 12, 0, 0, 500)},
        {"2024-02-29 12:00:00.123", At(2024, 2, 29, 12, 0, 0, 123)},
        {"2024-02-29T12:00:00.1234567", DateTime::FromTicks(noon.Ticks() + 1234567)},
        {"2024/2/29 12:0:0", noon},
        {"2024/02/29 7:05:09", At(2024, 2, 29, 7, 5, 9)},
        {"2024/2/9", At(2024, 2, 9)},
        {"2024-02-29", At(2024, 2, 29)},
        {"20240229", At(2024, 2, 29)},
        {"0001-01-01 00:00:00", DateTime::MinValue()},
        {"9999-12-31 23:59:59.9999999", DateTime::MaxValue()},
        // malformed or out of range
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"2024-02-30 00:00:00", std::nullopt},
        {"2024-02-29 24:00:00", std::nullopt},
        {"2024-02-29 12:60:00", std::nullopt},
        {"2024-02-29 12:00:60", std::nullopt},
        {"2024-02-29 12:00:00x", std::nullopt},
        {"2024-02-29 12:00:00.", std::nullopt},
        {"2024-02-29 12:00:00.12345678", std::nullopt},
        {"2024-02-29 12:00", std::nullopt},
        {"2024-02-29 ", At(2024, 2, 29)},
        {"2024-2-29", std::nullopt},
        {"2024-02-29junk", std::nullopt},
        {"2024/2/29/", std::nullopt},
        {"2024/123/1", std::nullopt},
        {"202402291", std::nullopt},
        {"2024022", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"24-02-29", std::nullopt},
        {"-2024-02-29", std::nullopt},
        {"2024-02-29 -1:00:00", std::nullopt},
        {"2024\xef\xbc\x8d"
         "02-29",
         std::nullopt},
        {"２０２４-02-29", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTime::Parse(c.text), c.want) << '"' << c.text << '"';
}

TEST(DateTime, ParseExact) {
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<DateTime> want;
    };
    // Unlike Parse, nothing is trimmed, and doubled tokens need both digits, so 7.3.2024 fails
    // dd.MM.yyyy. Fields the pattern lacks start at 0001-01-01 00:00, so 12:30 lands on that day.
    // Two-digit years are placed in a century: 49 becomes 2049 and 99 becomes 1999.
    const Case cases[] = {
        {"07.03.2024 09:05", "dd.MM.yyyy HH:mm", At(2024, 3, 7, 9, 5)},
        {"7/3/24", "d/M/yy", At(2024, 3, 7)},
        {"1/1/99", "d/M/yy", At(1999, 1, 1)},
        {"1/1/49", "d/M/yy", At(2049, 1, 1)},
        {"20240307-090504.042", "yyyyMMdd-HHmmss.fff", At(2024, 3, 7, 9, 5, 4, 42)},
        {"day 7 of 3 2024", "'day' d 'of' M yyyy", At(2024, 3, 7)},
        {"2024T12", "yyyy'T'HH", At(2024, 1, 1, 12)},
        {"12:30", "HH:mm", At(1, 1, 1, 12, 30)},
        {"7.3.2024", "dd.MM.yyyy", std::nullopt},
        {"07.03.2024 ", "dd.MM.yyyy", std::nullopt},
        {" 07.03.2024", "dd.MM.yyyy", std::nullopt},
        {"07-03-2024", "dd.MM.yyyy", std::nullopt},
        {"31.04.2024", "dd.MM.yyyy", std::nullopt},
        {"12:30:00.42", "HH:mm:ss.fff", std::nullopt},
        {"month 3", "'month M", std::nullopt},
        {"", "yyyy", std::nullopt},
    };
    LogCapture log; // the unclosed quote is logged
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::ParseExact(c.text, c.pattern), c.want) << '"' << c.text << "\" as \"" << c.pattern << '"';
    }
    // Text that doesn't match its pattern is an ordinary result and must not log, so the faulty
    // pattern accounts for the single line.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DateTime, FormatThenParseRoundTrips) {
    const DateTime t = At(1987, 10, 4, 21, 7, 33, 250);
    // The last pattern has no separators, so parsing must take fixed widths: four digits for yyyy,
    // two for MM. The middle one has variable widths and relies on its separators.
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss.fff", "d/M/yyyy H:m:s.fff", "yyyyMMddHHmmssfff"}) {
        EXPECT_EQ(DateTime::ParseExact(t.Format(pattern), pattern), t) << pattern;
    }
    // ToString stops at whole seconds, so the 250 ms are lost and the parsed time is a quarter
    // second earlier.
    EXPECT_EQ(DateTime::Parse(t.ToString()), t.AddSeconds(-0.25));
}
