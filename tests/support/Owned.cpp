#include "support/Owned.h"

#include "core/profile/PlayerProfile.h"

void OwnCar(const std::string& carId, std::optional<int> level)
{
    PlayerCarData car = PlayerProfile::GetPlayerCarData(carId).value();
    car.carCollectedAmount = 1;
    if (level)
        car.carLevel = *level;
    PlayerProfile::SavePlayerCarData(car, false);
}
