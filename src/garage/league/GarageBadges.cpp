/*
 * Counts the cars and boosters that a garage badge reports, puts both kinds in the order the
 * garage shows them, and turns a number of seconds into a short time text. The functions keep no
 * state between calls, and the sorts work on their own copy of the list.
 */
#include "garage/league/GarageBadges.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "core/util/Collections.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace {

bool Full(int collected, int needed)
{
    // Dividing as floats keeps a needed count of 0 from trapping: 3 of 0 gives infinity and counts
    // as full, 0 of 0 gives NaN and does not.
    return float(collected) / float(needed) >= 1;
}

} // namespace

GarageBadgeCount GarageBadgeCount::OfCars(const std::vector<PlayerCarData>& cars)
{
    GarageBadgeCount count;
    for (const PlayerCarData& car : cars) {
        // One car can add to both counts, so Total may exceed the number of cars.
        count.fresh += car.IsNewCar() && car.carCollectedAmount > 0;
        count.upgradeable += Full(car.CollectedAmountAtThisLevel(), car.NeededCurrentLevelPassAmountOfCard());
    }
    return count;
}

GarageBadgeCount GarageBadgeCount::OfBoosters(const std::vector<PlayerBoosterData>& boosters)
{
    GarageBadgeCount count;
    for (const PlayerBoosterData& booster : boosters) {
        count.fresh += booster.usedCount == 0 && booster.abilityCollected > 0;
        count.upgradeable += Full(booster.CollectedAmountOfCardAtThisLevel(), booster.NeededAmountCollectedThisLevel());
    }
    return count;
}

std::vector<PlayerCarData> GarageOrder(std::vector<PlayerCarData> cars)
{
    std::ranges::stable_sort(cars, {}, &PlayerCarData::collectableLevel);
    return CollectionExtensionMethos::OrderByShop(std::move(cars));
}

std::vector<PlayerBoosterData> GarageBoosterOrder(std::vector<PlayerBoosterData> boosters)
{
    std::ranges::stable_sort(boosters, {}, &PlayerBoosterData::collectableLevel);
    return boosters;
}

std::string GarageTimeSpanText(long long totalSeconds)
{
    const long long days = totalSeconds / 86400;
    const long long hours = totalSeconds / 3600 % 24;
    const long long minutes = totalSeconds / 60 % 60;
    const long long seconds = totalSeconds % 60;
    if (days >= 1)
        return fmt::format("{}D {}H", days, hours);
    // Exactly 60 seconds still reads "1M 0S"; from 61 on it is "0H 1M".
    if (totalSeconds / 60.0 > 1)
        return fmt::format("{}H {}M", hours, minutes);
    return fmt::format("{}M {}S", minutes, seconds);
}
