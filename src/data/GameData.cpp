/*
 * Loads the balance tables of regimes, cars and boosters and joins them with the player's saved
 * data. Cars have no folder of their own here: they come from the street regime, so a car search
 * loads the regimes first. Loaded tables sit in function-local statics and go out by const
 * reference, while the player's car and booster lists are built anew at each call. Table rows are
 * shared pointers, so callers see the same row objects.
 */
#include "data/GameData.h"

#include "core/profile/PlayerProfile.h"
#include "data/Rows.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "leagues/RegimeProfile.h"

const GameData::List<RegimeSettings>& GameData::AllRegimes()
{
    static const auto regimes = Assets::LoadAll<RegimeSettings>("Balance/Regimes");
    return regimes;
}

const GameData::List<CarPreset>& GameData::AllAvailableCars()
{
    // The written return type matters: with a deduced one the lambda would return a copy of the
    // list, and `cars` would refer to that copy.
    static const List<CarPreset>& cars = []() -> const List<CarPreset>& {
        const auto street = Rows::FindShared(AllRegimes(), StreetRegimeId, &RegimeSettings::regimeId);
        // A throw here leaves `cars` uninitialised, so the next call runs the search again.
        if (!street)
            throw std::runtime_error("the street regime is missing");
        return street->AvailableCars();
    }();
    return cars;
}

const GameData::List<BoosterPreset>& GameData::AllAbilities()
{
    static std::optional<List<BoosterPreset>> boosters;
    if (!boosters) {
        boosters = Assets::LoadAll<BoosterPreset>("Balance/Abilities");
        if (boosters->empty())
            throw std::runtime_error("Ability File is missing");
    }
    return *boosters;
}

std::shared_ptr<CarPreset> GameData::FindCar(std::string_view carId)
{
    return Rows::FindShared(AllAvailableCars(), carId, &CarPreset::m_CarId);
}

std::shared_ptr<BoosterPreset> GameData::FindBooster(std::string_view boosterId)
{
    return Rows::FindShared(AllAbilities(), boosterId, &BoosterPreset::AbilityId);
}

std::vector<PlayerCarData> GameData::AllPlayerCarData()
{
    std::vector<PlayerCarData> cars;
    for (const auto& preset : AllAvailableCars())
        cars.push_back(PlayerProfile::GetPlayerCarData(preset->m_CarId).value());
    return cars;
}

std::vector<PlayerBoosterData> GameData::AllPlayerAbilityDatas()
{
    std::vector<PlayerBoosterData> boosters;
    for (const auto& preset : AllAbilities())
        boosters.push_back(preset->GetAbilitySaveData());
    return boosters;
}

const std::vector<RegimeData>& GameData::GetAllRegimeDatas()
{
    // The profile should be ready before anything calls this, because the first call fixes the
    // result for the rest of the run.
    static const std::vector<RegimeData> snapshot = [] {
        std::vector<RegimeData> regimes;
        for (const auto& regime : AllRegimes())
            regimes.push_back(RegimeProfile::GetRegimeData(regime->regimeId));
        return regimes;
    }();
    return snapshot;
}

const std::vector<CarRarity>& GameData::GetAllCarRarities()
{
    using enum CarRarity;
    // The order matters, as GetCarRarityEnumValue uses a position in this list as its index.
    static const std::vector<CarRarity> rarities{Common, Rare, Epic, Legend};
    return rarities;
}

CarRarity GameData::GetCarRarityEnumValue(int enumIndex)
{
    // The at() call checks the range: 2 gives Epic, while 4 or -1 throws std::out_of_range.
    return GetAllCarRarities().at(enumIndex);
}

Prefab<> GameData::GetGameObjectFromResources(const std::string& pathOfGameObject)
{
    return Prefab<>::Load(pathOfGameObject);
}
