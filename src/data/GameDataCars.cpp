/*
 * Looks up cars and their regimes, and works out the levels, prices and performance figures shown
 * for them. Card limits and level progress come from one upgrade preset and depend on rarity,
 * while the drift getters all read one settings asset. The displayed speed is built in steps: car
 * id to config, config and level to torque, torque to speed. Boss car levels are not stored with
 * the car but follow the trophies of the regime that lists it.
 */
#include "data/GameData.h"

#include "core/profile/PlayerCarData.h"
#include "data/Rows.h"
#include "data/cars/CarDropRatePreset.h"
#include "data/cars/CarPreset.h"
#include "data/cars/CarsUpgradeRatePreset.h"
#include "data/cars/GarageCardUpgradeCoin.h"
#include "data/racing/RegimeSettings.h"
#include "engine/assets/RequiredAsset.h"
#include "engine/base/Lists.h"
#include "leagues/RegimeProfile.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/physics/TunedWheelColliderConfig.h"

namespace {

/// A race adds 20 a level; the figures shown grow more slowly on purpose.
constexpr int ShownTorquePerLevel = 5;

const CarsUpgradeRatePreset& Cards()
{
    return *RequiredAsset<CarsUpgradeRatePreset>("Balance/UpgradeRates/CarsUpgradeRatePreset");
}

const RegimeSettings& DriftSettings()
{
    return *RequiredAsset<DriftRegimeSettings>("Balance/Modes/DriftSettings");
}

// Builds the exception without throwing it, so each caller keeps a visible throw and both report
// an unknown id in the same words.
std::runtime_error UnknownCar(const std::string& carId)
{
    return std::runtime_error("there is no car " + carId);
}

} // namespace

// The throwing counterpart of FindCar: callers get a usable pointer or a std::runtime_error, and
// need no null check.
std::shared_ptr<CarPreset> GameData::RequiredCar(const std::string& carId)
{
    auto car = FindCar(carId);
    if (!car)
        throw UnknownCar(carId);
    return car;
}

// Returns a reference, not a copy. The pointer from RequiredCar ends with this statement, so the
// config stays valid only while something else keeps the preset alive.
const CarConfig& GameData::GetCarConfigWithId(const std::string& carId)
{
    return RequiredCar(carId)->GetCarConfig();
}

std::string GameData::GetCarID(const CarController& car)
{
    // The match is by address against each preset's template object, not by id or contents. A
    // separate instance of the same car therefore matches nothing and yields an empty string.
    const auto templateCar = [](const auto& preset) { return &preset->TemplateCar(); };
    const auto preset = Rows::FindShared(AllAvailableCars(), &car, templateCar);
    return preset ? preset->m_CarId : std::string{};
}

std::shared_ptr<RegimeSettings> GameData::GetCarRegime(const std::string& carId)
{
    // The first regime that lists the car wins, so the order of AllRegimes() decides if several
    // list it. A car in none of them gives null, which callers must check.
    for (const auto& regime : AllRegimes())
        if (Lists::Find(regime->AvailableCars(), carId, &CarPreset::m_CarId))
            return regime;
    return nullptr;
}

int GameData::GetBossCarLevel(const std::string& carId)
{
    const auto regime = GetCarRegime(carId);
    if (!regime)
        throw UnknownCar(carId);
    // The level comes from the regime's trophies and is held between 1 and the car maximum. With a
    // maximum of 10, level 0 becomes 1 and level 14 becomes 10. std::clamp needs the maximum to be
    // at least 1.
    const int level = GetLevelOfRegime(RegimeProfile::GetRegimeData(regime->regimeId).regimeTrophy);
    return std::clamp(level, 1, MaximumCarLevel());
}

int GameData::MaximumCarLevel()
{
    return Cards().MaximumCarLevel;
}

int GameData::GetMaximumCollectableAmountOfCarCard(CarRarity carRarity)
{
    return Cards().GetMaximumCollectableCount(carRarity);
}

int GameData::NeedToCollectThisLevelForCar(int level, CarRarity carRarity)
{
    return Cards().NeededCollectCarAtThisLevelReach(level, carRarity);
}

int GameData::CarCardCollectableLevelAtThisLevel(int carLevel, CarRarity carRarity)
{
    return Cards().GetLevelCollectableAmount(carLevel, carRarity);
}

int GameData::GetExtraLevelOfCar(CarRarity carRarity)
{
    return Cards().GetExtraLevelOfCar(carRarity);
}

int GameData::GetMaximumUpgradableLevelOfCar(CarRarity carRarity)
{
    return Cards().GetMaximumLevelOfRarity(carRarity);
}

// The preset method speaks of booster cards, but it is given the car's card count and rarity here,
// so the limit depends on the rarity.
bool GameData::IsMaximumCountCarCardCollected(const PlayerCarData& car)
{
    return Cards().IsMaximumCollectedBoosterCard(car.carCollectedAmount, car.playerCarRaretiyValue());
}

float GameData::GetLevelPercentageOfCar(const PlayerCarData& car)
{
    return Cards().GetLevelSliderValueOfCar(car.carCollectedAmount, car.playerCarRaretiyValue());
}

int GameData::GetCarUpgradCoin(int carCurrentLevel)
{
    return RequiredAsset<GarageCardUpgradeCoin>(GarageCardUpgradeCoin::Path)->GetCarUpgradCoin(carCurrentLevel);
}

int GameData::GetCoinAmountThisLevel(int carLevel)
{
    switch (carLevel) {
    case 1: return 500;
    case 2: return 600;
    case 3: return 700;
    case 4: return 800;
    // Catches level 5 and above, and also 0 or less.
    default: return 900;
    }
}

OrderedMap<CarRarity, int> GameData::GetCarDropRates(int regimeLevel)
{
    return RequiredAsset<CarDropRatePreset>("Balance/DropRates/CarDropRates")->GetDropRateOfRarityValues(regimeLevel);
}

CarDriftConfig GameData::GetCarDriftConfig()
{
    return DriftSettings().CarDriftConfig();
}

TunedWheelColliderConfig GameData::GetFrontWheelsConfig()
{
    return DriftSettings().FrontWheelsConfig();
}

TunedWheelColliderConfig GameData::GetRearWheelsConfig()
{
    return DriftSettings().RearWheelsConfig();
}

const AiConfig& GameData::GetDriftAiConfig()
{
    return DriftSettings().GetAiConfig();
}

// Turns torque into a whole number of kilometres per hour along a flattening power curve: a torque
// of 500 gives about 10.25, then 171 mph, then 275 km/h. The second parameter is ignored.
int GameData::GetCarSpeed(float maxMotorTorque, float)
{
    constexpr float Exponent = 0.37453184f;
    constexpr float MilesPerHour = 16.7f;
    constexpr float KilometresPerMile = 1.609f;
    // Negative torque is raised to zero first, because a negative base with a fractional exponent
    // gives NaN, which cannot be converted to int.
    return int(std::pow(std::max(maxMotorTorque, 0.0f), Exponent) * MilesPerHour * KilometresPerMile);
}

int GameData::GetLevelTorque(float maxMotorTorque, int carLevel)
{
    // The fraction is dropped before the level bonus is added: 400.7 at level 3 gives 400 + 10 =
    // 410. Level 1 adds nothing.
    return int(maxMotorTorque) + ShownTorquePerLevel * (carLevel - 1);
}

int GameData::GetSpeed(const std::string& carId, int level)
{
    // For a base torque of 480 at level 5, the shown torque is 480 + 20 = 500 and the speed is
    // 275.
    return GetCarSpeed(float(GetLevelTorque(GetCarConfigWithId(carId).MaxMotorTorque, level)));
}

int GameData::GetPlayerCarSpeed(const PlayerCarData& playerCarData)
{
    return GetSpeed(playerCarData.carId, playerCarData.carLevel);
}

float GameData::GetCarAcceleration(float torque, float wheelRadius)
{
    // The time reaches zero at a torque of 939, which no car may come near.
    const float secondsToHundred = (torque - 300) * -0.0067f + 4.28f;
    // A smaller wheel or a shorter time raises the figure. Torque 300 takes 4.28 seconds, so a
    // radius of 0.45 gives a factor of 1 and about 116.8, while a radius of 0.35 gives a factor of
    // 1.1 and about 128.5.
    return (0.45f - wheelRadius + 1) * (1 / secondsToHundred * 500);
}

// Growth compounds from 100 at level 1, and the result is cut to a whole number rather than
// rounded. At level 2, Epic shows 154 and the default case 179.
int GameData::GetLevelPercentage(CarRarity carRarity, int carLevel)
{
    // The float growth rates widen to just under their decimal values, so a Rare car's second level shows 139.
    const auto grown = [&](double growth) { return int(std::pow(growth, carLevel - 1) * 100); };
    switch (carRarity) {
    // Common stays in float arithmetic. Unlike the other rates, 1.2f lies just above its decimal
    // value, so level 2 shows a full 120.
    case CarRarity::Common: return int(std::pow(1.2f, float(carLevel - 1)) * 100);
    case CarRarity::Rare: return grown(1.4f);
    case CarRarity::Epic: return grown(1.55f);
    default: return grown(1.8f);
    }
}

std::vector<CarRarity> GameData::GetRaceableCarsCount(int currentRarityValue)
{
    using enum CarRarity;
    // The int is cast without a range check, so the default case serves Epic and Legend as well as
    // any value outside the enum.
    switch (CarRarity(currentRarityValue)) {
    case Common: return {Common, Rare};
    case Rare: return {Rare, Epic};
    default: return {Epic, Rare, Legend};
    }
}
