/*
 * Matches a booster to a perk's list by its boosterId.
 */
#include "abilities/perks/Perk.h"

#include "abilities/boosters/Booster.h"
#include "engine/base/Lists.h"

REFLECT(Perk)

bool Perk::Lists(const std::vector<std::string>& boosterIds, const Booster& booster)
{
    // Before `::` the compiler ignores functions, so this `Lists` is not the method itself.
    return Lists::Contains(boosterIds, booster.boosterId);
}
