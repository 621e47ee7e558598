#include "data/boosters/BoosterDropRatePreset.h"

#include "core/profile/PlayerBoosterData.h"
#include "data/GameData.h"
#include "engine/base/Lists.h"

PairList<PlayerBoosterData, int>
BoosterDropRatePreset::GetDropRatesOfAbilities(int currentPlayerLevel,
                                               const std::vector<PlayerBoosterData>& boosters) const
{
    const auto idOf = [](const BDR& rate) { return rate.AbilityPreset->AbilityId; };
    const BoosterDropRateData* row = Lists::Find(boosterDropRates, currentPlayerLevel, &BoosterDropRateData::level);

    PairList<PlayerBoosterData, int> weights;
    for (const PlayerBoosterData& booster : boosters) {
        if (!row)
            weights.push_back({booster, 0});
        else if (const BDR* rate = Lists::Find(row->abilities, booster.boosterID, idOf))
            weights.push_back({booster, rate->dropRate});
    }
    return weights;
}

void BoosterDropRatePreset::InitiliazeDropRate()
{
    BoosterDropRateData blank;
    for (const auto& booster : GameData::AllAbilities())
        blank.abilities.push_back({booster, 0});
    boosterDropRates.assign(std::max(maximumLevelNumberForDrop, 0), blank);
}
