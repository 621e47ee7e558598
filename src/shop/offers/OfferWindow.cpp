/*
 * Works out which content of an offer runs at a given time and when it ends, and turns times into
 * short texts. Current goes through the contents in order and applies the offer's loop type to
 * each, using the calendar helpers for weeks and months. The window it returns points into the
 * offer, which must outlive it.
 */
#include "shop/offers/OfferWindow.h"

#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace OfferWindow {
namespace {

constexpr int Monday = 1;
constexpr int WeeksInMonth = 4;

DateTime FirstMonday(int year, int month)
{
    DateTime day(year, month, 1);
    while (day.DayOfWeek() != Monday)
        day = day.AddDays(1);
    return day;
}

DateTime EndOfDay(DateTime day)
{
    // One second short of midnight, so the end still falls on the same date, at 23:59:59.
    return day.Date() + TimeSpan::FromSeconds(24 * 3600 - 1);
}

} // namespace

int DaysInMonth(int year, int month)
{
    const DateTime first(year, month, 1);
    const DateTime next = month == 12 ? DateTime(year + 1, 1, 1) : DateTime(year, month + 1, 1);
    return int((next - first).TotalDays() + 0.5);
}

int WeekOfMonth(DateTime day)
{
    DateTime monday = FirstMonday(day.Year(), day.Month());
    // If the first Monday is the 6th, the 3rd is counted from the month before, and January goes
    // back to December of the previous year. The 13th is 7 days on: 7 / 7 + 1 = 2.
    if (day.Date() < monday)
        monday = day.Month() == 1 ? FirstMonday(day.Year() - 1, 12) : FirstMonday(day.Year(), day.Month() - 1);
    return int((day.Date() - monday).TotalDays() + 0.5) / 7 + 1;
}

std::optional<Window> Current(const LimitedTimeOfferData& offer, DateTime now)
{
    using enum ContentLoopCondition::LoopType;
    for (const OfferContent& content : offer._offerContent) {
        switch (offer._contentLoopCondition._loopType) {
        case Daily: {
            const auto start = DateTime::TryParse(content._offerStartValue);
            const auto end = DateTime::TryParse(content._offerEndValue);
            // The start belongs to the window and the end does not, so two contents that meet at
            // one moment do not overlap.
            if (start && end && *start <= now && now < *end)
                return Window{&content, *end};
            break;
        }
        case Weekly: {
            const auto week = Text::ParseInt(content._offerStartValue);
            if (!week || *week != WeekOfMonth(now))
                break;
            // Multiplying before dividing keeps the fraction: in a 30-day month, week 2 gives 30 *
            // 2 / 4 = 15. On the 10th that is 5 days ahead; when the day is already past, the
            // negative result becomes 0 and the window ends tonight.
            const int last = DaysInMonth(now.Year(), now.Month()) * *week / WeeksInMonth;
            const int ahead = last - now.Day();
            return Window{&content, EndOfDay(now).AddDays(ahead > 0 ? ahead : 0)};
        }
        case Monthly:
            return Window{&content, EndOfDay(DateTime(now.Year(), now.Month(), DaysInMonth(now.Year(), now.Month())))};
        case SpecialCase: break;
        }
    }
    return std::nullopt;
}

bool IsPayable(const OfferContent& content)
{
    return std::ranges::all_of(content._rewardData, [](const OfferRewardData& reward) {
        return Text::ParseInt(reward._rewardAmount).has_value();
    });
}

std::string CountdownText(TimeSpan left)
{
    if (left.Days() >= 1)
        return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.TotalHours() < 1)
        return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

std::string DurationText(int minutes)
{
    // Minutes that are not a whole number of hours are shown whole, so that 90 minutes do not read as 30.
    if (minutes % 60 == 0 && minutes > 0)
        return fmt::format("{}h", minutes / 60);
    return fmt::format("{}m", minutes);
}

} // namespace OfferWindow
