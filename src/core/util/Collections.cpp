/*
 * Moves each boss car to just behind the last other car of its rarity, or to the end of the list
 * when there is none.
 */
#include "core/util/Collections.h"

#include "core/profile/PlayerCarData.h"

std::vector<PlayerCarData> CollectionExtensionMethos::OrderByShop(std::vector<PlayerCarData> cars)
{
    std::vector<PlayerCarData> bossCars;
    std::ranges::copy_if(cars, std::back_inserter(bossCars), &PlayerCarData::isBosCar);
    for (const PlayerCarData& boss : bossCars) {
        // The boss comes out first, or the search below could find the boss itself.
        cars.erase(std::ranges::find(cars, boss.carId, &PlayerCarData::carId));
        // Searches from the back; base() of the hit points one past it. For rarities 1, 1, 2 and a
        // boss of rarity 1, the hit is index 1 and the boss goes in at index 2.
        const auto last = std::ranges::find(cars.rbegin(), cars.rend(), boss.CarRarity, &PlayerCarData::CarRarity);
        cars.insert(last == cars.rend() ? cars.end() : last.base(), boss);
    }
    return cars;
}
