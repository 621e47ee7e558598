/*
 * Works out a booster's card progress from the balance tables, and whether it can be unlocked from
 * the street regime's highest level reached.
 */
#include "core/profile/PlayerBoosterData.h"

#include "data/GameData.h"
#include "leagues/RegimeProfile.h"

// The limit is written in both places, and changing one alone stops the build here.
static_assert(PlayerBoosterData::MaximumLevel == GameData::MaximumLevelOfBoosterCard);

bool PlayerBoosterData::isUnlockable() const
{
    return RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeReachedMaxLevel >= collectableLevel;
}

int PlayerBoosterData::NeededAmountCollectedThisLevel() const
{
    return GameData::GetNeededCollectionAmountForThisLevelOfBooster(boosterLevel);
}

int PlayerBoosterData::CollectedAmountOfCardAtThisLevel() const
{
    // The total spans all levels, so the earlier levels' share comes off: 25 collected less 10
    // leaves 15.
    return abilityCollected - GameData::GetNeededBoosterCardAmountForGetThisLevel(boosterLevel - 1);
}
