#pragma once

#include "engine/base/DateTime.h"
#include "rewards/chests/StarLoot.h"

#include <optional>
#include <string>
#include <vector>

/// What the star-chest slots show of their times and prices, by the independent clock.
namespace ChestClock {

/// "{0}S" below a minute, "{0}M:{1}S" below an hour, else "{0}H:{1}M", without leading zeros.
std::string RemainingText(TimeSpan remaining);
/// The diamonds that open a running chest now: one for every started ten minutes left.
int RunningPrice(TimeSpan remaining);
/// The timer length, "3 H".
std::string TimerLengthText(const StarLoot& loot);

/// The time left on the slot's timer; none while it has not started or cannot be read.
std::optional<TimeSpan> Remaining(const StarLoot& loot);
bool HasTime(const StarLoot& loot);
/// A chest other than the welcome chest has its timer started, so no other may start.
bool IsBusy(const std::vector<StarLoot>& slots);

} // namespace ChestClock
