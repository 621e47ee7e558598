/*
 * Tests a chest for coins and for cards whose ids GameData can find.
 */
#include "data/chests/LootData.h"

#include "data/GameData.h"

bool LootData::IsNotFull() const
{
    const auto holdsKnown = [](const LootCollectableData& cards, auto find) {
        // Only the id counts: a known card with a collectAmount of 0 still makes the chest count
        // as holding something.
        return std::ranges::any_of(cards.lootObjects,
                                   [&](const LootObject& card) { return find(card.collectableId) != nullptr; });
    };
    return giftCoin == 0 && !holdsKnown(lootCollectableCar, &GameData::FindCar) &&
           !holdsKnown(lootCollectableBooster, &GameData::FindBooster);
}
