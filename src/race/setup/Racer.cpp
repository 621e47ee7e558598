/*
 * Derives a car's handling and torque from its template, both growing in equal steps from level 1,
 * where nothing is added.
 */
#include "race/setup/Racer.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "vehicles/physics/CarConfig.h"

namespace {

constexpr int TorquePerLevel = 20;

} // namespace

float RacerCar::carHandling() const
{
    // If the rarity allows 10 levels, level 6 gives 1.5 times the base.
    const auto preset = GameData::RequiredCar(racerCarId);
    const float base = preset->defaualtHandligValue;
    return base + base / float(GameData::GetMaximumUpgradableLevelOfCar(preset->carRarity)) * float(carLevel - 1);
}

int RacerCar::RealTorque() const
{
    const CarConfig& config = carConfig ? *carConfig : GameData::GetCarConfigWithId(racerCarId);
    // Level 6 adds 100.
    return int(config.MaxMotorTorque) + TorquePerLevel * (carLevel - 1);
}
