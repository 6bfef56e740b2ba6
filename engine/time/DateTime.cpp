/*
 * Converts between a tick count and calendar fields or text. Field input is range-checked by
 * ValidFields and packed by TicksOf, which goes through a day number counted from 1970. The
 * getters reverse that path on each call, since nothing but the tick count is stored. Format and
 * the two parsers share one tokenizer, so a pattern means the same when writing and when reading.
 * Arithmetic ends in AddTicksClamped or in limits checked beforehand, which keeps the count
 * between 0 and MaxTicks. The divisions and remainders in the getters rely on that count never
 * being negative.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace eng {

namespace {

// Shift between the two day counts used here: ticks count days from 0001-01-01, the civil helpers
// from 1970-01-01. The division is exact because the epoch falls on midnight.
constexpr int64_t kDaysBeforeUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date; valid for any year that fits.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is made to start in March, so January and February belong to the year before and
    // the leap day comes last, where it cannot shift any other month.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0-399; plain division would round
    // towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year. The 153/5 slope reproduces the 31-30-31-30-31 run of month
    // lengths in integer arithmetic: March 1 gives 0 and January 1 gives 1532 / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
    // For 1970-01-01: era 4, yoe 369, doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// Inverse of DaysFromCivil, working in the same March-based years and 400-year cycles; a change to
// one must be matched in the other.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next year. For day 0, doe is 135080 and (135080 - 92 + 3 - 0) / 365 = 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year, undoing the shift made in
    // DaysFromCivil.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool ValidFields(int year, int month, int day, int hour, int minute, int second, int ms) {
    // The month is tested before DaysInMonth is called. Second 60 is refused, so a caller with a
    // leap second has to fold it first, as Clock does.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && ms >= 0 && ms <= 999;
}

// Expects fields that have passed ValidFields; it checks nothing itself. The seconds of a day
// reach at most 86399, so the int arithmetic cannot overflow before it is widened.
int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int ms) {
    const int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    const int64_t secs = hour * 3600 + minute * 60 + second;
    return days * DateTime::TicksPerDay + secs * DateTime::TicksPerSecond + ms * DateTime::TicksPerMillisecond;
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::TicksPerDay - kDaysBeforeUnixEpoch);
}

// ---- patterns shared by Format and ParseExact ----

enum class Tok {
    Literal,
    Year4,
    Year2,
    Month2,
    Month1,
    Day2,
    Day1,
    Hour2,
    Hour1,
    Minute2,
    Minute1,
    Second2,
    Second1,
    Milli3
};

struct Token {
    Tok kind;
    std::string text; // for literals
};

struct Pattern {
    // In pattern order. Neighbouring literal characters are merged into one token.
    std::vector<Token> tokens;
    bool ok = true; // false when a quote is left open
};

// Splits a pattern into field tokens and literal text, without rejecting unknown letters. A
// pattern with an open quote still yields its tokens: Match refuses it through ok, while Format
// does not look at ok and copies the quoted text.
Pattern Tokenize(std::string_view p) {
    // The first match wins, so a longer name must stand before its shorter form; with "M" first,
    // "MM" would become two one-letter months. "yyy" reads as yy followed by a literal y.
    static constexpr std::pair<std::string_view, Tok> kTokens[] = {
        {"yyyy", Tok::Year4}, {"yy", Tok::Year2},  {"MM", Tok::Month2},  {"M", Tok::Month1},   {"dd", Tok::Day2},
        {"d", Tok::Day1},     {"HH", Tok::Hour2},  {"H", Tok::Hour1},    {"mm", Tok::Minute2}, {"m", Tok::Minute1},
        {"ss", Tok::Second2}, {"s", Tok::Second1}, {"fff", Tok::Milli3},
    };
    Pattern out;
    auto literal = [&out](std::string_view s) {
        if (out.tokens.empty() || out.tokens.back().kind != Tok::Literal) out.tokens.push_back({Tok::Literal, {}});
        out.tokens.back().text += s;
    };
    size_t i = 0;
    while (i < p.size()) {
        if (p[i] == '\'') {
            // Outside quotes a doubled quote is one literal quote, not an empty quoted section, so
            // it is tested before a section is opened.
            if (i + 1 < p.size() && p[i + 1] == '\'') {
                literal("'");
                i += 2;
                continue;
            }
            // Quoted text up to the closing quote; '' inside stands for one quote.
            ++i;
            bool closed = false;
            while (i < p.size()) {
                if (p[i] == '\'') {
                    if (i + 1 < p.size() && p[i + 1] == '\'') {
                        literal("'");
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                literal(p.substr(i, 1));
                ++i;
            }
            if (!closed) out.ok = false;
            continue;
        }
        bool matched = false;
        for (const auto& [name, kind] : kTokens) {
            if (p.substr(i, name.size()) == name) {
                out.tokens.push_back({kind, {}});
                i += name.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            literal(p.substr(i, 1));
            ++i;
        }
    }
    return out;
}

// The width is a minimum: 7 at width 2 gives "07", while 12 at width 1 stays "12". Values are
// expected to be non-negative, since a minus sign would count as a digit and end up after the
// padding.
void AppendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads minDigits to maxDigits decimal digits, as many as there are.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits) {
    // Callers ask for at most 7 digits, so the value stays below 10,000,000 and fits an int. On
    // failure pos may already have moved, which is harmless because Match gives up at once.
    int value = 0;
    int n = 0;
    while (n < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    if (n < minDigits) return std::nullopt;
    return value;
}

struct Fields {
    // Fields the pattern does not mention keep these values, so "HH:mm" alone gives a time on
    // 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
    int64_t fraction = 0; // sub-second ticks from an optional fraction, replaces ms when present
    bool hasFraction = false;
};

// Matches the whole text; with allowFraction a ".digits" after the pattern gives sub-second ticks.
std::optional<DateTime> Match(std::string_view text, const Pattern& pattern, bool allowFraction) {
    if (!pattern.ok) return std::nullopt;
    Fields f;
    size_t pos = 0;
    for (const Token& t : pattern.tokens) {
        std::optional<int> v;
        switch (t.kind) {
        case Tok::Literal:
            // pos never passes the end of the text, so substr cannot throw; a text that ends too
            // early gives a shorter piece and fails the comparison.
            if (text.substr(pos, t.text.size()) != t.text) return std::nullopt;
            pos += t.text.size();
            // Continues the token loop, as a literal has no number to store.
            continue;
        case Tok::Year4:
            v = ReadNumber(text, pos, 4, 4);
            break;
        case Tok::Year2:
            v = ReadNumber(text, pos, 2, 2);
            break;
        case Tok::Milli3:
            v = ReadNumber(text, pos, 3, 3);
            break;
        case Tok::Month2:
        case Tok::Day2:
        case Tok::Hour2:
        case Tok::Minute2:
        case Tok::Second2:
            v = ReadNumber(text, pos, 2, 2);
            break;
        default:
            // One-letter tokens take a second digit whenever there is one, and nothing is given
            // back later: "Hmm" on "930" reads hour 93, then fails because mm finds a single
            // digit.
            v = ReadNumber(text, pos, 1, 2);
            break;
        }
        if (!v) return std::nullopt;
        // A token that appears twice overwrites its field, so the last one counts. Ranges are left
        // to FromFields below.
        switch (t.kind) {
        case Tok::Year4:
            f.year = *v;
            break;
        case Tok::Year2:
            // 49 becomes 2049 and 50 becomes 1950.
            f.year = *v < 50 ? 2000 + *v : 1900 + *v;
            break;
        case Tok::Month2:
        case Tok::Month1:
            f.month = *v;
            break;
        case Tok::Day2:
        case Tok::Day1:
            f.day = *v;
            break;
        case Tok::Hour2:
        case Tok::Hour1:
            f.hour = *v;
            break;
        case Tok::Minute2:
        case Tok::Minute1:
            f.minute = *v;
            break;
        case Tok::Second2:
        case Tok::Second1:
            f.second = *v;
            break;
        case Tok::Milli3:
            f.ms = *v;
            break;
        case Tok::Literal:
            break;
        }
    }
    if (allowFraction && pos < text.size() && text[pos] == '.') {
        ++pos;
        const size_t start = pos;
        std::optional<int> v = ReadNumber(text, pos, 1, 7);
        if (!v) return std::nullopt;
        int64_t ticks = *v;
        // Scales the digits to seven places: ".5" reads 5 and is multiplied six times to 5,000,000
        // ticks, half a second.
        for (size_t n = pos - start; n < 7; ++n)
            ticks *= 10;
        f.fraction = ticks;
        f.hasFraction = true;
    }
    // Leftover text is a mismatch. This is also what rejects an eighth fraction digit.
    if (pos != text.size()) return std::nullopt;
    std::optional<DateTime> d = DateTime::FromFields(f.year, f.month, f.day, f.hour, f.minute, f.second, f.ms);
    // The forms that allow a fraction have no fff token, so ms is 0 here and the sub-second part
    // is counted once. The sum cannot pass MaxTicks, because the fraction is under one second.
    if (d && f.hasFraction) return DateTime::FromTicks(d->Ticks() + f.fraction);
    return d;
}

std::string_view Trim(std::string_view s) {
    // A fixed list of characters, so the result does not depend on the locale.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!ValidFields(year, month, day, hour, minute, second, millisecond)) {
        Log::Error("DateTime: invalid fields ", year, "-", month, "-", day, " ", hour, ":", minute, ":", second, ".",
                   millisecond, ", using 0001-01-01");
        // ticks_ keeps its initial 0, which is the 0001-01-01 named in the message.
        return;
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond) {
    if (!ValidFields(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(Raw{}, TicksOf(year, month, day, hour, minute, second, millisecond));
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(Raw{}, ticks);
}

std::optional<DateTime> DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t lo = -UnixEpochTicks / TicksPerSecond;
    constexpr int64_t hi = (MaxTicks - UnixEpochTicks) / TicksPerSecond;
    // Tested before the multiplication, which could overflow for a large input. The accepted range
    // is -62135596800 to 253402300799, the first and last whole seconds of the calendar.
    if (seconds < lo || seconds > hi) return std::nullopt;
    return DateTime(Raw{}, UnixEpochTicks + seconds * TicksPerSecond);
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year through the 400 rule; 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % TicksPerDay / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    // The remainder by one hour also drops the days, since a day is a whole number of hours;
    // Second and Millisecond use the same shortcut.
    return static_cast<int>(ticks_ % (3600 * TicksPerSecond) / (60 * TicksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % (60 * TicksPerSecond) / TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % TicksPerSecond / TicksPerMillisecond);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TicksPerDay - kDaysBeforeUnixEpoch;
    // Distance from January 1 of the same year, plus one so that January 1 is day 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(Raw{}, ticks_ - ticks_ % TicksPerDay);
}

int64_t DateTime::ToUnixSeconds() const {
    const int64_t t = ticks_ - UnixEpochTicks;
    // Division rounds towards zero, so a time before 1970 with a part second needs one less: 1.5 s
    // before the epoch gives -1 - 1 = -2.
    return t / TicksPerSecond - (t % TicksPerSecond < 0 ? 1 : 0);
}

DateTime DateTime::AddTicksClamped(int64_t delta) const {
    // Both limits are compared without overflow: MaxTicks - ticks_ and -ticks_ are in range.
    if (delta > MaxTicks - ticks_) {
        Log::Warning("DateTime: ", *this, " moved past 9999-12-31, clamped");
        return MaxValue();
    }
    if (delta < -ticks_) {
        Log::Warning("DateTime: ", *this, " moved before 0001-01-01, clamped");
        return MinValue();
    }
    return DateTime(Raw{}, ticks_ + delta);
}

// llround takes half ticks away from zero. A double holds whole ticks exactly up to 2^53, about 28
// years; longer moves may be off by some ticks.
DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = seconds * static_cast<double>(TicksPerSecond);
    if (std::isnan(delta)) {
        Log::Warning("DateTime: adding NaN seconds to ", *this, ", ignored");
        return *this;
    }
    // Anything beyond the whole calendar clamps; the bound keeps llround in range.
    constexpr double kLimit = static_cast<double>(MaxTicks) * 2;
    // Infinity ends here too. MaxTicks + 1 is too far from any starting point, so the call is
    // certain to clamp and log.
    if (delta >= kLimit) return AddTicksClamped(MaxTicks + 1);
    if (delta <= -kLimit) return AddTicksClamped(-MaxTicks - 1);
    return AddTicksClamped(std::llround(delta));
}

DateTime DateTime::AddDays(int days) const {
    constexpr int64_t kCalendarDays = MaxTicks / TicksPerDay + 1;
    // Limiting the days first keeps the multiplication within 64 bits. A move of a whole calendar
    // length leaves the range from any date, so the limit does not alter the outcome.
    const int64_t d = std::clamp<int64_t>(days, -kCalendarDays, kCalendarDays);
    return AddTicksClamped(d * TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Counts months from year 0 with January as 0. For 2024-01-31 plus one month: 24288 + 0 + 1 =
    // 24289, which is year 2024, month index 1, and the day becomes min(31, 29) = 29.
    const int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // A negative total would divide towards zero, so it is given a year that is sure to fail the
    // next test. Past that test the total is positive and the remainder is a valid month index.
    const int64_t year = total >= 0 ? total / 12 : -1;
    // One tick more than can be taken away, which makes AddTicksClamped log and return the
    // minimum; the time of day is not kept in that case.
    if (year < 1) return AddTicksClamped(-ticks_ - 1);
    if (year > 9999) return AddTicksClamped(MaxTicks + 1);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    const int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    return DateTime(Raw{}, days * TicksPerDay + ticks_ % TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Multiplied in 64 bits, then limited to fit an int. 200,000 months exceed the calendar's
    // 119,988, so a limited move still clamps. February 29 plus one year gives February 28,
    // through AddMonths.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(years * int64_t{12}, -200'000, 200'000)));
}

// Date fields come from one calendar conversion made up front; time fields are cheap remainders
// taken as needed.
std::string DateTime::Format(std::string_view pattern) const {
    const Civil c = CivilOf(ticks_);
    std::string out;
    for (const Token& t : Tokenize(pattern).tokens) {
        switch (t.kind) {
        case Tok::Literal:
            out += t.text;
            break;
        case Tok::Year4:
            AppendNumber(out, c.year, 4);
            break;
        case Tok::Year2:
            AppendNumber(out, c.year % 100, 2);
            break;
        case Tok::Month2:
            AppendNumber(out, c.month, 2);
            break;
        case Tok::Month1:
            AppendNumber(out, c.month, 1);
            break;
        case Tok::Day2:
            AppendNumber(out, c.day, 2);
            break;
        case Tok::Day1:
            AppendNumber(out, c.day, 1);
            break;
        case Tok::Hour2:
            AppendNumber(out, Hour(), 2);
            break;
        case Tok::Hour1:
            AppendNumber(out, Hour(), 1);
            break;
        case Tok::Minute2:
            AppendNumber(out, Minute(), 2);
            break;
        case Tok::Minute1:
            AppendNumber(out, Minute(), 1);
            break;
        case Tok::Second2:
            AppendNumber(out, Second(), 2);
            break;
        case Tok::Second1:
            AppendNumber(out, Second(), 1);
            break;
        case Tok::Milli3:
            AppendNumber(out, Millisecond(), 3);
            break;
        }
    }
    return out;
}

std::string DateTime::ToString() const {
    return Format("yyyy-MM-dd HH:mm:ss");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    struct Form {
        Pattern pattern;
        bool fraction;
    };
    // Tokenized once, on the first call, and then shared; initialization of a local static is
    // thread-safe. The flag says which forms may carry a fraction, so "2024-01-05.5" is refused.
    static const Form kForms[] = {
        {Tokenize("yyyy-MM-dd HH:mm:ss"), true}, {Tokenize("yyyy-MM-dd'T'HH:mm:ss"), true},
        {Tokenize("yyyy/M/d H:m:s"), true},      {Tokenize("yyyy-MM-dd"), false},
        {Tokenize("yyyy/M/d"), false},           {Tokenize("yyyyMMdd"), false},
    };
    text = Trim(text);
    for (const Form& form : kForms) {
        if (auto d = Match(text, form.pattern, form.fraction)) return d;
    }
    return std::nullopt;
}

// Surrounding white space is not trimmed, unlike in Parse. A bad pattern is logged, whereas text
// that does not match just gives nullopt.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Pattern p = Tokenize(pattern);
    if (!p.ok) {
        Log::Error("DateTime: pattern \"", pattern, "\" has an unclosed quote");
        return std::nullopt;
    }
    return Match(text, p, false);
}

std::ostream& operator<<(std::ostream& os, const DateTime& t) {
    os << t.ToString();
    // Prints sub-second ticks as seven digits, so 1 tick shows as ".0000001" and no precision is
    // lost; Parse reads this form back. Whole seconds print no fraction.
    if (int64_t sub = t.Ticks() % DateTime::TicksPerSecond) {
        std::string digits = std::to_string(sub);
        os << '.' << std::string(7 - digits.size(), '0') << digits;
    }
    return os;
}

} // namespace eng
