#include "abilities/perks/Perk.h"

#include "abilities/boosters/Booster.h"

REFLECT(Perk)

bool Perk::Lists(const std::vector<std::string>& boosterIds, const Booster& booster)
{
    return std::ranges::find(boosterIds, booster.boosterId) != boosterIds.end();
}
