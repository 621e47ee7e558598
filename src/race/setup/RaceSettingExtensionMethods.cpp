/*
 * Turns the rarity of the player's car into a short list of rarities, then draws opponents' cars
 * one at a time from a copy of the regime's list. Each chosen car leaves the copy, which keeps the
 * picks distinct and the regime's own list unchanged.
 */
#include "race/setup/RaceSettingExtensionMethods.h"

#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "race/setup/RaceSettings.h"

namespace {

std::vector<CarRarity> RaritiesAround(CarRarity rarity, bool hard)
{
    using enum CarRarity;
    switch (rarity) {
    case Common: return hard ? std::vector{Common, Rare} : std::vector{Common};
    case Rare: return hard ? std::vector{Common, Rare, Epic} : std::vector{Common, Rare};
    // Serves Epic, Legend and whatever else is not named above.
    default: return hard ? std::vector{Epic, Rare, Legend} : std::vector{Common, Epic};
    }
}

} // namespace

std::vector<std::string> RaceSettingExtensionMethods::GetSameTypeCars(const std::string& currentCarId,
                                                                      int opponentCarCount, int hardnessValue,
                                                                      bool same)
{
    const auto car = GameData::RequiredCar(currentCarId);
    return GetExternalCarIds(RaritiesAround(car->carRarity, hardnessValue != 0), currentCarId, opponentCarCount, same);
}

std::vector<std::string> RaceSettingExtensionMethods::GetExternalCarIds(const std::vector<CarRarity>& carsRarity,
                                                                        const std::string& playerCarIds,
                                                                        int opponetCarCount, bool sameTypePlayer)
{
    auto free = RaceSettings::selectedRegime->AvailableCars();
    // One car more than the opponents is demanded even when the player's own may be used. The list
    // then cannot run empty in the loop after that car is removed: 5 opponents need at least 6
    // cars.
    if (int(free.size()) <= opponetCarCount)
        throw std::invalid_argument("Car Count more than regime car count");
    if (!sameTypePlayer)
        std::erase_if(free, [&](const auto& car) { return car->CarID() == playerCarIds; });

    std::vector<std::string> ids;
    while (int(ids.size()) < opponetCarCount) {
        // When the drawn rarity has run out, the nearest one stands in.
        const int drawn = int(ArrayExtensions::RandomChoice(carsRarity));
        // Distance is measured between enum values, so a car of the drawn rarity scores 0 and
        // wins. Among equals the first in the list is taken.
        const auto pick =
            std::ranges::min_element(free, {}, [&](const auto& car) { return std::abs(int(car->carRarity) - drawn); });
        // The id is read before the erase, which invalidates `pick`.
        ids.push_back((*pick)->CarID());
        free.erase(pick);
    }
    return ids;
}
