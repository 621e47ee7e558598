/*
 * Turns calendar dates, clock readings and text into counts of 100 ns ticks since the start of
 * year 1, and back again. Clock readings, the constructor and the header's arithmetic end in
 * FromTicks, which clamps, so the calendar code can count on a tick value from 0 to LastTick. Both
 * ToString methods share one formatter and differ in the letters they offer it. A replaced clock
 * source is kept for the whole process and governs UtcNow, LocalOffset and through them Now.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBefore1970 = 719'162;
// The final tick of 9999-12-31: the range holds 3,652,059 whole days, and counting starts at 0.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int FractionDigits = 7;

std::function<DateTime()>& Source()
{
    static std::function<DateTime()> source;
    return source;
}

// Checks nothing, so an impossible date such as February 30 comes back as it is, and the caller
// has to ask ok().
chrono::year_month_day CalendarDay(int year, int month, int day)
{
    return {chrono::year{year}, chrono::month{unsigned(month)}, chrono::day{unsigned(day)}};
}

chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    // The division drops the time of day. It rounds down, as a day count needs, because the ticks
    // of a DateTime are not negative.
    return chrono::sys_days{chrono::days{ticks / TimeSpan::TicksPerDay - DaysBefore1970}};
}

std::int64_t Fraction(std::int64_t ticks, std::size_t digits)
{
    // This is a seven-digit number, and each digit not asked for is cut, not rounded: 1,234,567
    // with two digits gives 12.
    std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    for (; digits < FractionDigits; ++digits)
        fraction /= 10;
    return fraction;
}

/// `field` gives the number for a run of one letter, or nothing when the letter stands for itself.
std::string Format(std::string_view format, const std::function<std::optional<std::int64_t>(char, std::size_t)>& field)
{
    std::string text;
    while (!format.empty()) {
        // A backslash at the very end has nothing to protect and is printed as itself below.
        if (format[0] == '\\' && format.size() > 1) {
            text += format[1];
            format.remove_prefix(2);
            continue;
        }
        // The search finds nothing when the rest of the format is one letter repeated; the minimum
        // then takes all of it.
        const std::size_t run = std::min(format.find_first_not_of(format[0]), format.size());
        // The run is a minimum width, filled with zeros: 7 under "mm" gives "07", while 12 under
        // "h" is still "12".
        if (const auto number = field(format[0], run))
            text += fmt::format("{:0{}}", *number, run);
        else
            text += format.substr(0, run);
        format.remove_prefix(run);
    }
    return text;
}

bool HasShape(std::string_view text, std::string_view shape)
{
    // Texts of unequal length never match, so a match also fixes where each number stands.
    return std::ranges::equal(text, shape, [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    });
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Clamping would let NaN through, and rounding it gives no defined result.
    if (std::isnan(seconds))
        return {};
    // The clamp comes before the rounding because the product may be infinite or too large for 64
    // bits.
    return TimeSpan{std::llround(std::clamp(seconds * TicksPerSecond, -double(LastTick), double(LastTick)))};
}

std::string TimeSpan::ToString(std::string_view format) const
{
    // Hours wrap at 24, so 26 hours read "02:00:00" in the default format; the day shows up just
    // where the format has a "d".
    const TimeSpan length{std::abs(ticks)};
    return Format(format, [&](char letter, std::size_t run) -> std::optional<std::int64_t> {
        switch (letter) {
        case 'd': return length.Days();
        case 'h': return length.Hours();
        case 'm': return length.Minutes();
        case 's': return length.Seconds();
        case 'f': return Fraction(length.ticks, run);
        default: return std::nullopt;
        }
    });
}

// The month must be 1 to 12. Other parts that are too large carry over: April 31 becomes May 1,
// and hour 25 is one o'clock on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const std::int64_t days = chrono::sys_days{CalendarDay(year, month, day)}.time_since_epoch().count();
    *this = FromTicks((days + DaysBefore1970) * TimeSpan::TicksPerDay).AddSeconds((hour * 60.0 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    DateTime time;
    // Keeps the class's range. A span from FromSeconds is at most LastTick long, so adding it to a
    // DateTime cannot overflow before this clamp.
    time.ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return time;
}

DateTime DateTime::Now()
{
    return UtcNow() + LocalOffset();
}

DateTime DateTime::UtcNow()
{
    if (Source())
        return Source()();
    using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto since1970 = chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch());
    return FromTicks(DaysBefore1970 * TimeSpan::TicksPerDay + since1970.count());
}

void DateTime::SetSource(std::function<DateTime()> source)
{
    Source() = std::move(source);
}

// The offset in force at this moment, summer time included, so it may be wrong for a date in
// another season. It is zero under a replaced clock or when the system cannot tell.
TimeSpan DateTime::LocalOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return Source() || !localtime_r(&now, &local) ? TimeSpan{} : TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    text = Text::Trim(text);
    const bool hasTime = HasShape(text, "0000-00-00 00:00:00") || HasShape(text, "0000-00-00T00:00:00");
    if (!hasTime && !HasShape(text, "0000-00-00"))
        return std::nullopt;

    // A date alone has 10 characters, so the positions 11, 14 and 17 lie past its end and give
    // midnight.
    const auto number = [&](std::size_t at, std::size_t digits) {
        return at < text.size() ? Text::ParseInt(text.substr(at, digits)).value_or(0) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The shape lets any digits through, so year 0000, 2023-02-29 and 24:00:00 are refused here;
    // the constructor would carry them over instead.
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime{year, month, day, hour, minute, second};
}

std::string DateTime::ToString(std::string_view format) const
{
    return Format(format, [&](char letter, std::size_t run) -> std::optional<std::int64_t> {
        switch (letter) {
        case 'y': return run <= 2 ? Year() % 100 : Year();
        case 'M': return Month();
        case 'd': return Day();
        case 'H': return Hour();
        // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case 'h': return (Hour() + 11) % 12 + 1;
        case 'm': return Minute();
        case 's': return Second();
        case 'f': return Fraction(ticks, run);
        default: return std::nullopt;
        }
    });
}

int DateTime::Year() const
{
    return int(CalendarDay(ticks).year());
}

int DateTime::Month() const
{
    return int(unsigned(CalendarDay(ticks).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CalendarDay(ticks).day()));
}
