/*
 * Answers questions about boosters, mostly by passing them to preset assets loaded by path. Level,
 * slider and maximum lookups share Cards(), while drop rates and upgrade prices come from assets
 * of their own. Some methods take a booster level and others a number of collected cards; both are
 * plain ints, so the compiler cannot catch a mix-up.
 */
#include "data/GameData.h"

#include "core/profile/PlayerBoosterData.h"
#include "data/boosters/BoosterDropRatePreset.h"
#include "data/boosters/BoosterUpgradePreset.h"
#include "data/cars/GarageCardUpgradeCoin.h"
#include "engine/assets/RequiredAsset.h"

namespace {

const BoosterUpgradePreset& Cards()
{
    constexpr const char* Path = "Balance/UpgradeRates/BoosterUpgradePreset";
    // The optional load comes first so that a miss is logged before RequiredAsset asks for the
    // same path.
    if (const auto table = Assets::Load<BoosterUpgradePreset>(Path))
        return *table;
    Log::Warning("Bulunamadı");
    return *RequiredAsset<BoosterUpgradePreset>(Path);
}

} // namespace

int GameData::GetBoosterMaximumCollectableCount()
{
    return Cards().GetBoosterCardMaximumCollectableCount();
}

int GameData::GetNeededCollectionAmountForThisLevelOfBooster(int boosterLevel)
{
    return Cards().GetNeededAmountForSkipThisLevel(boosterLevel);
}

int GameData::GetNeededBoosterCardAmountForGetThisLevel(int level)
{
    return Cards().GetNeededAmountBoosterCardForSkipThisLevel(level);
}

int GameData::GetCurrentLevelOfBoosterCard(int collectedCardAmount)
{
    return Cards().GetLevelOfBoosterCard(collectedCardAmount);
}

float GameData::GetCurrentLevelSliderValueOfBoosterCard(int collectedBoosterCardAmount)
{
    return Cards().LevelSliderAmounts(collectedBoosterCardAmount);
}

// Uses the same lookup as GetCurrentLevelSliderValueOfBoosterCard, so the two must agree for equal
// counts.
float GameData::GetLevelPercentageOfBooster(int abilityCollected)
{
    return Cards().LevelSliderAmounts(abilityCollected);
}

bool GameData::IsMaximumCountBoosterCardCollected(const PlayerBoosterData& playerBoosterData)
{
    return Cards().IsMaximumCollectedBoosterCard(playerBoosterData.abilityCollected);
}

PairList<PlayerBoosterData, int> GameData::GetBoosterDropRates(int playerLevel,
                                                               const std::vector<PlayerBoosterData>& boosters)
{
    // Level 0 is only logged; the lookup below still runs with it.
    if (playerLevel == 0)
        Log::Debug("Hata");
    return RequiredAsset<BoosterDropRatePreset>("Balance/DropRates/BoosterDropRates")
        ->GetDropRatesOfAbilities(playerLevel, boosters);
}

int GameData::GetBoosterUpgradeCoin(int boosterCurrentLevel)
{
    const auto prices = RequiredAsset<GarageCardUpgradeCoin>(GarageCardUpgradeCoin::Path);
    return prices->GetBoosterUpgradeCoin(boosterCurrentLevel);
}

int GameData::GetOpponentBoosterCount(int stage)
{
    // Each threshold reached adds one booster: stage 2 gives 0, stage 7 has passed 3 and 6 and
    // gives 2, and stage 8 or later gives 3.
    constexpr std::array StagesThatAddOne{3, 6, 8};
    return int(std::ranges::count_if(StagesThatAddOne, [&](int from) { return stage >= from; }));
}
