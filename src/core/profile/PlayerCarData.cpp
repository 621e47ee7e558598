/*
 * Answers questions about a car by joining its own counts with the balance data and the player's
 * progress in the regimes. Nothing is cached and the record is not changed, so an answer holds for
 * the moment of the call.
 */
#include "core/profile/PlayerCarData.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "leagues/RegimeProfile.h"

namespace {

/// It borrows the other regimes' cars and unlocks none.
constexpr std::string_view DriftRegimeId = "drift_regime";

} // namespace

bool PlayerCarData::IsNewCar() const
{
    return PlayerProfile::IsNewCar(carId);
}

bool PlayerCarData::IsColorPicker() const
{
    // The field holds the colour without its number sign, so "FF8800" is parsed as "#FF8800".
    return Color::FromHtml("#" + colorPicker).has_value();
}

std::vector<CarType> PlayerCarData::CarTypes() const
{
    const auto preset = GameData::FindCar(carId);
    return preset ? preset->carTypes : std::vector<CarType>{};
}

int PlayerCarData::CarLevelView() const
{
    const int maximum = GameData::MaximumCarLevel();
    // The saturating sum cannot wrap to a negative number, which the clamp would turn into 0. With
    // a maximum of 30, level 28 and 5 extra levels show as 30.
    const int view =
        std::clamp(MathExtentions::SaturatingAdd(carLevel, GameData::GetExtraLevelOfCar(CarRarity)), 0, maximum);
    const auto regime = isBosCar && !isCollected() ? GameData::GetCarRegime(carId) : nullptr;
    if (!regime)
        return view;
    // Until it is won, a boss's car keeps pace with the player.
    const int trophyLevel = RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeTrophy(regime->regimeId));
    // With a maximum of 30, a view of 4 and a trophy level of 12 give 12. Both sides are held to
    // the maximum, so the result is too.
    return std::max(view, std::clamp(trophyLevel, 1, maximum));
}

bool PlayerCarData::isMaximumLevelReached() const
{
    // Goes by the level shown, so the extra levels of a rarity count towards the maximum.
    return CarLevelView() >= GameData::MaximumCarLevel();
}

CarRarity PlayerCarData::playerCarRaretiyValue() const
{
    const auto preset = GameData::FindCar(carId);
    return preset ? preset->carRarity : ::CarRarity::Rare;
}

int PlayerCarData::CollectedAmountAtThisLevel() const
{
    return carCollectedAmount - GameData::NeedToCollectThisLevelForCar(carLevel - 1, CarRarity);
}

int PlayerCarData::NeededCurrentLevelPassAmountOfCard() const
{
    return GameData::CarCardCollectableLevelAtThisLevel(carLevel, CarRarity);
}

bool PlayerCarData::isUnlockable() const
{
    const auto isThisCar = [this](const auto& car) { return car->m_CarId == carId; };
    // The first regime that lists the car decides, by its own highest level reached. The drift
    // regime is passed over, as progress there says nothing about a borrowed car.
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId != DriftRegimeId && std::ranges::any_of(regime->AvailableCars(), isThisCar))
            return RegimeProfile::GetRegimeData(regime->regimeId).regimeReachedMaxLevel >= collectableLevel;
    return false;
}
