/*
 * Maps a chest to flat preference keys and back. Single values sit under the group's prefix, while
 * cards are numbered under the chest's own loot id, so a reader needs the id before it can find
 * the cards. One table of card lists serves reading, writing and deleting, which keeps their key
 * names the same. What is read passes through MendStoredChest before it is handed out.
 */
#include "rewards/chests/StoredChest.h"

#include "data/GameData.h"
#include "rewards/chests/LConstants.h"

namespace {

struct CardKeys {
    std::string id;
    std::string amount;

    void AddTo(LootCollectableData& cards) const
    {
        // Both halves of the pair must exist; a lone id or a lone amount adds no card.
        if (Preferences::HasKey(id) && Preferences::HasKey(amount))
            cards.AddLootObject({Preferences::GetString(id), Preferences::GetInt(amount)});
    }

    void Delete() const
    {
        Preferences::DeleteKey(id);
        Preferences::DeleteKey(amount);
    }
};

// Ties a card list of LootData, through a member pointer, to its two key suffixes, so that one
// loop can handle lists of cars and boosters alike.
struct CardList {
    LootCollectableData LootData::*cards;
    const char* idSuffix;
    const char* amountSuffix;

    CardKeys At(const std::string& lootId, int index) const
    {
        // The group's prefix is not part of this key. Loot id "a" and index 0 give "a0" plus the
        // suffix, so two stored chests with the same loot id would share their card keys.
        const std::string stem = lootId + std::to_string(index);
        return {stem + idSuffix, stem + amountSuffix};
    }
};

// This order is also the order of the card keys in the packed entries.
constexpr CardList CardLists[] = {
    {&LootData::lootCollectableCar, LConstants::LootCarId, LConstants::LootCarCount},
    {&LootData::countableBooster, LConstants::LootCountableBoosterId, LConstants::LootCountableBoosterAmount},
    {&LootData::lootCollectableBooster, LConstants::LootBoosterId, LConstants::LootBoosterCount}};

// The older form held a single car card directly under the prefix, with no loot id or index.
CardKeys LegacyCarCard(const std::string& prefix)
{
    return {prefix + "carGiftId", prefix + "carGiftAmount"};
}

CardKeys LegacyBoosterCard(const std::string& prefix)
{
    return {prefix + "boosterGiftId", prefix + "boosterGiftAmount"};
}

ChestType KindNamed(const std::string& name)
{
    // Includes LastChestType itself, so a kind added after it is not found by name until that
    // constant moves.
    for (int kind = 0; kind <= int(LastChestType); ++kind)
        if (EnumName(ChestType(kind)) == name)
            return ChestType(kind);
    return ChestType::Bronze;
}

void KeepCards(LootCollectableData& cards, bool (*known)(const std::string& id))
{
    // The amount is tested first, so the catalogue is asked only about cards with at least one
    // piece.
    std::erase_if(cards.lootObjects,
                  [&](const LootObject& card) { return card.collectAmount < 1 || !known(card.collectableId); });
}

} // namespace

void MendStoredChest(LootData& chest)
{
    if (int(chest.ChestType) < 0 || chest.ChestType > LastChestType) {
        chest.ChestType = ChestType::Bronze;
        // The enum and its text name are two fields for one fact and have to change together.
        chest.chestType = EnumName(chest.ChestType);
    }
    for (int* amount : {&chest.giftCoin, &chest.extraCoin, &chest.giftDiamond})
        *amount = std::max(*amount, 0);
    const auto car = [](const std::string& id) { return GameData::FindCar(id) != nullptr; };
    const auto booster = [](const std::string& id) { return GameData::FindBooster(id) != nullptr; };
    KeepCards(chest.lootCollectableCar, car);
    KeepCards(chest.lootCollectableBooster, booster);
    KeepCards(chest.countableBooster, booster);
}

std::optional<LootData> StoredChest::Read() const
{
    // The id key alone decides whether the group holds a chest.
    if (!Preferences::HasKey(prefix + LConstants::LootId))
        return std::nullopt;
    LootData chest;
    chest.ChestType = KindNamed(Preferences::GetString(prefix + LConstants::ChestType));
    chest.chestType = EnumName(chest.ChestType);
    chest.lootId = Preferences::GetString(prefix + LConstants::LootId);
    chest.giftCoin = Preferences::GetInt(prefix + LConstants::NewLootCoin);
    chest.giftDiamond = Preferences::GetInt(prefix + LConstants::LootDiamond);
    chest.rewardType = Preferences::GetString(prefix + LConstants::RewardTypeLoot);
    chest.noDoubleWithAd = Preferences::GetInt(prefix + LConstants::NoDoubleLootWithAd) == 1;
    chest.noCardAd = Preferences::GetInt(prefix + LConstants::NoCardAd) == 1;
    // Stops at the first missing id key, so cards must be numbered from 0 without gaps: with ids
    // at 0, 1 and 3, the last is not read. An id without an amount is passed over and the loop
    // goes on.
    for (const CardList& list : CardLists)
        for (int index = 0; Preferences::HasKey(list.At(chest.lootId, index).id); ++index)
            list.At(chest.lootId, index).AddTo(chest.*list.cards);
    MendStoredChest(chest);
    return chest;
}

std::optional<LootData> StoredChest::ReadLegacy() const
{
    auto chest = Read();
    if (chest) {
        chest->extraCoin = Preferences::GetInt(prefix + LConstants::ExtraCoin);
        chest->IsLootClaimed = Preferences::GetInt(prefix + LConstants::IsLootClaimed) == 1;
        LegacyCarCard(prefix).AddTo(chest->lootCollectableCar);
        LegacyBoosterCard(prefix).AddTo(chest->lootCollectableBooster);
        // Mended a second time, because the extra coins and the two older cards were added after
        // Read had done its own mending.
        MendStoredChest(*chest);
    }
    return chest;
}

void StoredChest::Write(const LootData& chest) const
{
    Entries entries;
    // Shares the packed keys with the backend copy, so both hold the same names and values; the
    // two fields set below stay out of that copy.
    AddPackedEntries(chest, entries);
    for (const auto& [key, value] : entries)
        Preferences::Set(key, value);
    Preferences::SetString(prefix + LConstants::RewardTypeLoot, chest.rewardType);
    Preferences::SetInt(prefix + LConstants::NoDoubleLootWithAd, chest.noDoubleWithAd);
}

// The loot id must be the one the chest was written with, as the card keys are built from it.
void StoredChest::Delete(const std::string& lootId) const
{
    for (const char* suffix : {LConstants::LootId, LConstants::NewLootCoin, LConstants::LootDiamond,
                               LConstants::ChestType, LConstants::NoCardAd, LConstants::RewardTypeLoot,
                               LConstants::NoDoubleLootWithAd, LConstants::IsLootClaimed, LConstants::ExtraCoin})
        Preferences::DeleteKey(prefix + suffix);
    LegacyCarCard(prefix).Delete();
    LegacyBoosterCard(prefix).Delete();
    for (const CardList& list : CardLists)
        for (int index = 0; Preferences::HasKey(list.At(lootId, index).id); ++index)
            list.At(lootId, index).Delete();
}

void StoredChest::AddPackedEntries(const LootData& chest, Entries& entries) const
{
    entries[prefix + LConstants::LootId] = chest.lootId;
    entries[prefix + LConstants::NewLootCoin] = chest.giftCoin;
    entries[prefix + LConstants::LootDiamond] = chest.giftDiamond;
    entries[prefix + LConstants::ChestType] = EnumName(chest.ChestType);
    entries[prefix + LConstants::NoCardAd] = int(chest.noCardAd);
    for (const CardList& list : CardLists) {
        int index = 0;
        for (const LootObject& card : (chest.*list.cards).lootObjects) {
            // Counts from 0 separately for each list and without gaps, which the loops in Read and
            // Delete rely on.
            const CardKeys keys = list.At(chest.lootId, index++);
            entries[keys.id] = card.collectableId;
            entries[keys.amount] = card.collectAmount;
        }
    }
}
