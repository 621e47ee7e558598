/*
 * Saves the daily chest as separate values: a flag, an id, coins, a mark against doubling, and two
 * runs of cards. The flag decides whether the rest counts; without it the chest reads as nothing.
 * Card keys are built from the chest's id, so that id has to be known before cards can be read or
 * deleted. A run's length is not stored: it ends at the first number without a card id.
 */
#include "core/profile/ProfileRewards.h"

#include "core/save/StoredValue.h"
#include "data/chests/LootData.h"

#include <fmt/format.h>

namespace {

constexpr StoredFlag HasLoot{"is_daily_loot_have_player", StoredFlag::IsOne};
const StoredText LootId{"DailyLootId", Storage::Mirrored};
const StoredInt LootCoins{"DailyLootDataCoin", Storage::Mirrored};
const StoredInt NoDoubling{"DailyLootNoDoubleWithAd", Storage::Mirrored};

struct StoredCard {
    StoredText id;
    StoredInt amount;

    void AddTo(LootCollectableData& cards) const
    {
        // A card that lacks one of its two values is left out, but the run goes on, since its end
        // depends on the id alone.
        if (id.Exists() && amount.Exists())
            cards.AddLootObject({id.Get(), amount.Get()});
    }

    void Delete() const
    {
        id.Delete();
        amount.Delete();
    }
};

/// The car or the booster cards of a chest.
struct StoredCards {
    const char* idField;
    const char* amountField;

    StoredCard At(const std::string& lootId, int index) const
    {
        // For the chest "gold", number 2 and the field "DailyLootCarId", the key is
        // "gold_2_DailyLootCarId".
        const auto key = [&](const char* field) { return fmt::format("{0}_{1}_{2}", lootId, index, field); };
        return {{key(idField), Storage::Mirrored}, {key(amountField), Storage::Mirrored}};
    }

    /// Older saves hold a single card, without a number.
    StoredCard Single() const { return {{idField, Storage::Mirrored}, {amountField, Storage::Mirrored}}; }

    LootCollectableData Read(const std::string& lootId) const
    {
        LootCollectableData cards;
        for (int index = 0; At(lootId, index).id.Exists(); ++index)
            At(lootId, index).AddTo(cards);
        Single().AddTo(cards);
        return cards;
    }

    void Write(const std::string& lootId, const LootCollectableData& cards) const
    {
        int index = 0;
        for (const LootObject& card : cards.lootObjects) {
            const StoredCard stored = At(lootId, index++);
            stored.id.Set(card.collectableId);
            stored.amount.Set(card.collectAmount);
        }
        // Clears what a longer list under the same chest id left behind. After 2 cards are written
        // over 5, numbers 2, 3 and 4 go; otherwise Read would hand them out as well.
        DeleteFrom(lootId, index);
    }

    void DeleteFrom(const std::string& lootId, int index) const
    {
        for (; At(lootId, index).id.Exists(); ++index)
            At(lootId, index).Delete();
    }
};

constexpr StoredCards BoosterCards{"DailyLootBoosterId", "DailyLootBoosterCollectedAmount"};
constexpr StoredCards CarCards{"DailyLootCarId", "DailyLootCarCollectedAmount"};

} // namespace

bool ProfileRewards::IsDailyLootHave()
{
    return HasLoot.Get();
}

void ProfileRewards::SetIsDailyLootHave(bool value)
{
    HasLoot.Set(value);
}

std::optional<LootData> ProfileRewards::GetSaveDailyLootData()
{
    if (!IsDailyLootHave())
        return std::nullopt;
    LootData loot;
    // Must come before the two Read calls, which build their keys from it.
    loot.lootId = LootId.Get();
    loot.giftCoin = LootCoins.Get();
    loot.noDoubleWithAd = NoDoubling.Get() == 1;
    loot.lootCollectableBooster = BoosterCards.Read(loot.lootId);
    loot.lootCollectableCar = CarCards.Read(loot.lootId);
    return loot;
}

void ProfileRewards::SaveDailyLootData(const LootData& lootData)
{
    SetIsDailyLootHave(true);
    LootId.Set(lootData.lootId);
    BoosterCards.Write(lootData.lootId, lootData.lootCollectableBooster);
    CarCards.Write(lootData.lootId, lootData.lootCollectableCar);
    LootCoins.Set(lootData.giftCoin);
    // Stored as 1 or 0; the reader takes nothing but 1 as true.
    NoDoubling.Set(lootData.noDoubleWithAd);
}

void ProfileRewards::DeleteDailyLoot()
{
    SetIsDailyLootHave(false);
    for (const StoredCards& cards : {CarCards, BoosterCards}) {
        // These keys carry no chest id, so a card left here would be added to the next chest too.
        cards.Single().Delete();
        cards.DeleteFrom(LootId.Get(), 0);
    }
    // Deleted after the loop, which needs the id to find the numbered cards. Were it gone sooner,
    // their keys could not be rebuilt and the cards would stay in the store.
    LootId.Delete();
    LootCoins.Delete();
    NoDoubling.Delete();
}
