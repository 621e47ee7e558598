/*
 * Picks the contents row for a chest's kind and level, and the kind of chest due at a position in
 * the cycle.
 */
#include "data/chests/ChestContent.h"

int ChestContentData::BoosterDropRateChance() const
{
    switch (chestContentType) {
    case ChestType::Bronze: return 25;
    case ChestType::Gold: return 75;
    case ChestType::Platinum: return 100;
    default: return 50;
    }
}

const ChestContentData& ChestContent::GetChestContent(int level, ChestType chestType) const
{
    const ChestContentData* lastOfKind = nullptr;
    for (const ChestContentData& row : ChestContents) {
        if (row.chestContentType != chestType)
            continue;
        if (row.level == level)
            return row;
        // The fallback is the last row in table order, whatever its level.
        lastOfKind = &row;
    }
    if (!lastOfKind)
        throw std::runtime_error("no contents for a chest of kind " + EnumName(chestType));
    return *lastOfKind;
}

ChestType ChestCyle::GetChestType(int cyleSort) const
{
    if (ChestCyles.empty())
        throw std::runtime_error("the chest cycle is empty");
    // With 4 kinds, position 5 gives index 1. Negative positions count as 0, as they would turn
    // into huge unsigned numbers in the modulo.
    return ChestCyles[std::max(cyleSort, 0) % ChestCyles.size()];
}
