/*
 * Pays out a gift point of the trophy road and builds the announcement for it. GivePrize picks the
 * free or the VIP reward, in one common shape, and gives it to a Payout, which writes to the
 * profile and lists the same amounts in the message. Only then does the handler get the message.
 * Chests are the exception: they go into the message alone and not into the profile.
 */
#include "leagues/RegimeProfile.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "rewards/chests/LootProfile.h"

using MathExtentions::SaturatingAdd;

namespace {

/// The most that a free gift adds when it tops a car up to its cap.
constexpr int MaxTopUpCards = 100;

/// A point's own reward, in the shape that its VIP twin has.
RTPairVip FreeReward(const RTPair& point)
{
    // Values are matched by position, so their order has to follow the fields of RTPairVip.
    return {point.rtPairGiftId,
            point.coin,
            point.diamond,
            point.instantBoosterAmount,
            point.chestTypes,
            point.carCardAmounts,
            point.boosterCardAmounts,
            point.randomCarCardPairs,
            point.randomBoosterCardAmounts};
}

/// Pays one reward into the profile, and lists what it paid.
class Payout {
public:
    /// Only a VIP reward's random cards may pass a card cap.
    Payout(CollectableGiftMessageEvent& gift, bool isVip) : gift(gift), capped(!isVip) {}

    /// False when the reward is empty.
    bool PayFirstKind(const RTPairVip& reward)
    {
        // The order of the tests is the order of precedence: a reward with 50 coins and a chest
        // pays the coins and nothing else. True means that a kind was found, not that cards were
        // granted, since random cards may find nothing to go to.
        if (reward.coin > 0) {
            gift.coinAmount = reward.coin;
            PlayerProfile::SetCoin(SaturatingAdd(PlayerProfile::Coin(), reward.coin));
        } else if (reward.diamond > 0) {
            gift.diamondAmount = reward.diamond;
            PlayerProfile::SetDiamond(SaturatingAdd(PlayerProfile::Diamond(), reward.diamond));
        } else if (!reward.carCardAmounts.empty()) {
            PayNamed(reward.carCardAmounts, PlayerProfile::GetPlayerCarData);
        } else if (!reward.boosterCardAmounts.empty()) {
            PayNamed(reward.boosterCardAmounts, PlayerProfile::GetPlayerAbilityData);
        } else if (!reward.randomCarCardPairs.empty()) {
            PayRandomCars(reward.randomCarCardPairs);
        } else if (!reward.randomBoosterCardAmounts.empty()) {
            PayRandomBoosters(reward.randomBoosterCardAmounts);
        } else if (!reward.chestTypes.empty()) {
            DrawChests(reward.chestTypes);
        } else if (reward.instantBooster > 0) {
            gift.instantBooster = reward.instantBooster;
            PlayerProfile::SetInstantBoosterCount(
                SaturatingAdd(PlayerProfile::InstantBoosterCount(), reward.instantBooster));
        } else {
            return false;
        }
        return true;
    }

private:
    void AddCards(PlayerCarData& car, int cards)
    {
        // The caller's record changes too, so a later draw from the same pool sees the new amount.
        car.carCollectedAmount = SaturatingAdd(car.carCollectedAmount, cards);
        PlayerProfile::SavePlayerCarData(car, true);
        gift.carCardsPairs.push_back({car.carId, cards});
    }

    void AddCards(PlayerBoosterData& booster, int cards)
    {
        booster.abilityCollected = SaturatingAdd(booster.abilityCollected, cards);
        PlayerProfile::SavePlayerAbilityData(booster, true);
        gift.boostersPairs.push_back({booster.boosterID, cards});
    }

    /// An unknown id ends the list.
    template <class Lookup>
    void PayNamed(const PairList<std::string, int>& amounts, Lookup find)
    {
        // No card cap is applied to named cards here, whether the reward is free or VIP.
        for (const auto& [id, cards] : amounts) {
            auto record = find(id);
            if (!record)
                return;
            AddCards(*record, cards);
        }
    }

    void PayRandomCars(const PairList<CarRarity, int>& amounts)
    {
        // These cars are won in their own ways.
        std::vector<PlayerCarData> pool = GameData::AllPlayerCarData();
        std::erase_if(pool, [](const PlayerCarData& car) {
            return ((car.isBosCar || car.isPlayerBossCar) && !car.isCollected()) ||
                   car.carId == LootProfile::WelcomeChestCarId;
        });

        // Each entry draws afresh from the whole pool, so one car can be picked twice. An entry
        // with no fitting car pays nothing.
        for (const auto& [rarity, cards] : amounts) {
            const int cap = GameData::GetMaximumCollectableAmountOfCarCard(rarity);
            ExtensionMethods::Shuffle(pool);
            const auto pick = std::ranges::find_if(pool, [&](const PlayerCarData& car) {
                return car.CarRarity == rarity && (!capped || car.carCollectedAmount < cap);
            });
            if (pick == pool.end())
                continue;
            const int room = cap - std::max(pick->carCollectedAmount, 0);
            // With room for 20, a free gift of 10 adds 10 and one of 25 adds 20. With room for
            // 300, a free gift of 400 adds 100. VIP cards are added in full.
            if (const int granted = capped && cards >= room ? std::min(room, MaxTopUpCards) : cards; granted > 0)
                AddCards(*pick, granted);
        }
    }

    /// Each amount goes to another of the boosters that the player owns.
    void PayRandomBoosters(const std::vector<int>& amounts)
    {
        std::vector<PlayerBoosterData> pool = ExtensionMethods::ShakeElements(GameData::AllPlayerAbilityDatas());
        std::erase_if(pool, [](const PlayerBoosterData& booster) { return !booster.isCollected(); });

        // With three amounts and two owned boosters the third amount is dropped. In a free gift a
        // full booster takes nothing, and its share doesn't pass to another.
        for (size_t i = 0; i < std::min(amounts.size(), pool.size()); ++i) {
            const int room = GameData::GetBoosterMaximumCollectableCount() - pool[i].abilityCollected;
            if (const int granted = capped ? std::min(amounts[i], room) : amounts[i]; granted > 0)
                AddCards(pool[i], granted);
        }
    }

    void DrawChests(const PairList<ChestType, int>& chests)
    {
        // Each chest is a draw of its own, at the level of the street regime whichever regime the
        // point belongs to.
        for (const auto& [kind, count] : chests)
            for (int i = 0; i < count; ++i)
                gift.loots.push_back(GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), kind));
    }

    CollectableGiftMessageEvent& gift;
    bool capped;
};

} // namespace

void RegimeProfile::GivePrize(const RTPair* rTPair, const GiftHandler& GiveReward, bool isLegend, bool giveLegend)
{
    if (!rTPair)
        return;
    // On a legend point giveLegend changes nothing: the point's own reward is paid.
    const bool isVip = giveLegend && !isLegend;
    const RTPairVip reward = isVip ? rTPair->vipRtPair : FreeReward(*rTPair);

    const auto gift = std::make_shared<CollectableGiftMessageEvent>();
    gift->rewardType = "PROGRESS";
    gift->giftId = reward.RtPairVipGiftId;
    // The payout comes first in the test, so the profile is paid even without a handler, while an
    // empty reward sends no message.
    if (Payout(*gift, isVip).PayFirstKind(reward) && GiveReward)
        GiveReward(gift);
}
