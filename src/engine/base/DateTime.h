#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, possibly negative, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// These stop at 10,000 years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    std::int64_t Ticks() const { return ticks; }
    /// The parts, as a countdown shows them; all negative for a negative span.
    int Days() const { return int(ticks / TicksPerDay); }
    int Hours() const { return int(ticks / TicksPerHour % 24); }
    int Minutes() const { return int(ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return int(ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return double(ticks) / TicksPerDay; }
    double TotalHours() const { return double(ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return double(ticks) / TicksPerMillisecond; }

    /// Runs of d, h, m, s and f (fractions) become digits, without a sign: "mm:ss:ff". A backslash protects a letter.
    std::string ToString(std::string_view format = "hh:mm:ss") const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan{ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan{ticks - other.ticks}; }
    TimeSpan operator-() const { return TimeSpan{-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

/// A date and time without a zone, in the years 1 to 9999; arithmetic stops at those ends. The default is the earliest.
class DateTime {
public:
    static constexpr std::string_view StoredFormat = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);

    /// The device's clock, which the player can change. Timers that pay use IndependentClock.
    static DateTime Now();
    static DateTime UtcNow();
    /// Replaces the device's clock, in a zone without offset; an empty function brings the real one back.
    static void SetSource(std::function<DateTime()> source);
    /// How far local time is ahead of UTC.
    static TimeSpan LocalOffset();

    /// Reads StoredFormat, also with a "T" for the blank, or a date alone. Nothing for any other text, such as "-".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Runs of y, M, d, H, h (1 to 12), m, s and f become digits. A backslash protects a letter.
    std::string ToString(std::string_view format = StoredFormat) const;

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return int((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }
    /// The same day's midnight.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};
