/*
 * Works out the time left from a slot's stored giveTime and the independent clock, and turns such
 * spans into label text and a price. It keeps no state, so a caller asks again whenever it needs a
 * fresh value.
 */
#include "rewards/chests/ChestClock.h"

#include "services/clock/IndependentClock.h"

#include <algorithm>
#include <fmt/format.h>

std::string ChestClock::RemainingText(TimeSpan remaining)
{
    const auto totalSeconds = std::int64_t(remaining.TotalSeconds());
    if (totalSeconds < 60)
        return fmt::format("{}S", std::max<std::int64_t>(totalSeconds, 0));
    if (totalSeconds < 3600)
        return fmt::format("{}M:{}S", totalSeconds / 60, totalSeconds % 60);
    // From an hour up the seconds are dropped and the hours run on past a day: 7325 seconds give
    // "2H:2M".
    return fmt::format("{}H:{}M", totalSeconds / 3600, totalSeconds / 60 % 60);
}

int ChestClock::RunningPrice(TimeSpan remaining)
{
    // Whole minutes, never below 0: 25 minutes cost 25 / 10 + 1 = 3, and a timer that has run out
    // still costs 1.
    const auto wholeMinutes = std::max<std::int64_t>(std::int64_t(remaining.TotalMinutes()), 0);
    return int(wholeMinutes / 10 + 1);
}

std::string ChestClock::TimerLengthText(const StarLoot& loot)
{
    return fmt::format("{} H", std::max(loot.GetNeededHourForOPen(), 0));
}

std::optional<TimeSpan> ChestClock::Remaining(const StarLoot& loot)
{
    const auto time = DateTime::TryParse(loot.giveTime);
    if (!time)
        return std::nullopt;
    // Negative once the time has passed, so callers compare with zero as well as checking for a
    // value.
    return *time - IndependentClock::Now();
}

bool ChestClock::HasTime(const StarLoot& loot)
{
    return loot.giveTime != StarLoot::TimerNotStarted;
}

bool ChestClock::IsBusy(const std::vector<StarLoot>& slots)
{
    return std::ranges::any_of(slots, [](const StarLoot& loot) {
        return loot.lootData.ChestType != ChestType::WelcomeChest && HasTime(loot);
    });
}
