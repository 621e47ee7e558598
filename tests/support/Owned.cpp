/*
 * Builds car records for tests and makes cars the player's own.
 */
#include "support/Owned.h"

#include "core/profile/PlayerProfile.h"

PlayerCarData CarRecord(const std::string& carId, int cards, int level)
{
    // Works on a copy, so the default record keeps its values.
    PlayerCarData car = *PlayerProfile::GetDefaultPlayerCarData(carId);
    car.carCollectedAmount = cards;
    car.carLevel = level;
    return car;
}

void OwnCar(const std::string& carId, std::optional<int> level)
{
    // Throws when the profile has no record of this car.
    PlayerCarData car = PlayerProfile::GetPlayerCarData(carId).value();
    car.carCollectedAmount = 1;
    if (level)
        car.carLevel = *level;
    PlayerProfile::SavePlayerCarData(car, false);
}
