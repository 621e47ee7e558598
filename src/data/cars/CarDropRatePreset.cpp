#include "data/cars/CarDropRatePreset.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "engine/base/Log.h"

OrderedMap<CarRarity, int> CarDropRatePreset::GetDropRateOfRarityValues(int playerLevel) const
{
    const CarDropRates& row = Rows::OfLevelOrLast(allCarDropRates, playerLevel);
    if (row.level != playerLevel)
        Log::Warning("Burda Hata Var");

    OrderedMap<CarRarity, int> weights;
    for (const CDR& rate : row.carDropRates)
        weights[rate.CarRarity] = rate.dropRate;
    return weights;
}

void CarDropRatePreset::CheckCarDropRates() const
{
    Log::Debug("CHECİKGN NOT WORKİNG FOR NOW");
}

void CarDropRatePreset::InitiliazeCarDropRate()
{
    std::vector<CDR> blank;
    for (CarRarity rarity : GameData::GetAllCarRarities()) {
        Log::Debug("{}", EnumName(rarity));
        blank.push_back({0, rarity});
    }
    allCarDropRates.clear();
    for (int level = 1; level <= maximumLevelOfCarDropRates; ++level)
        allCarDropRates.push_back({level, blank});
}
