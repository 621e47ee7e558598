#pragma once

#include "engine/base/DateTime.h"

#include <optional>

struct LimitedTimeOfferData;
struct OfferContent;

/// When an offer's content runs, by the offer's loop.
namespace OfferWindow {

struct Window {
    const OfferContent* content = nullptr;
    DateTime finish;
};

/// The week of the month, counted from its first Monday; days before it belong to the previous month's last week.
int WeekOfMonth(DateTime day);
int DaysInMonth(int year, int month);
/// The first content that runs now, with its end; nothing when none does or the offer is not readable.
std::optional<Window> Current(const LimitedTimeOfferData& offer, DateTime now);
/// Every reward's amount reads as a whole number, so that the content can be paid out whole.
bool IsPayable(const OfferContent& content);
/// "2d 3h", "4h 5m" or "6m 7s".
std::string CountdownText(TimeSpan left);
/// "2h" for whole hours, else the minutes: "90m".
std::string DurationText(int minutes);

} // namespace OfferWindow
