/*
 * Draws rewards by rolling a number and finding the band it falls into, with one table each for
 * the best reward, the free card and the ad cards. Bands for cards ask helpers that look for a car
 * or booster the player already has and, for collected cards, that still has room under its cap. A
 * helper that finds none returns nothing, and the table rolls again. Cards booked in the pending
 * record count as collected, so a draw does not exceed the cap.
 */
#include "race_ui/league/cards/RewardCardDraws.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarEnums.h"
#include "engine/base/Random.h"
#include "leagues/RegimeData.h"
#include "leagues/RegimeProfile.h"

#include <algorithm>

namespace {

/// Uniform from `min` to `max`, both included.
int Between(int min, int max)
{
    return Random::Range(min, max + 1);
}

LootDataAdGift Diamonds(int amount)
{
    return {.diamond = amount};
}

/// The first of the candidates, in random order, with room for n cards, for n from `most` down to 1.
template <class Record, class Room>
std::optional<LootDataAdGift::Cards> MostThatFits(std::vector<Record> candidates, int most, Room room,
                                                  std::string Record::*id)
{
    // One shuffle serves all passes, and the count comes before the order: with `most` 5 and rooms
    // of 3 and 4, nobody fits 5, so the second candidate gets 4. A room of 0 or less never
    // matches.
    candidates = ExtensionMethods::ShakeElements(std::move(candidates));
    for (int cards = most; cards >= 1; --cards)
        for (const Record& candidate : candidates)
            if (room(candidate) >= cards)
                return LootDataAdGift::Cards{candidate.*id, cards};
    return std::nullopt;
}

} // namespace

int RewardCardDraws::Roll()
{
    // The roll starts at 0, so a first band of `r <= 4` holds five values, and a following `r <=
    // 10` holds the six from 5 to 10.
    return Between(0, MostRoll);
}

int RewardCardDraws::Booked(const EndGameRewardData::Amounts& pairs, const std::string& id) const
{
    int cards = 0;
    for (const auto& [bookedId, amount] : pairs)
        if (bookedId == id)
            cards += amount;
    return cards;
}

std::optional<LootDataAdGift::Cards> RewardCardDraws::CarCards(CarRarity rarity, int most) const
{
    const int cap = GameData::GetMaximumCollectableAmountOfCarCard(rarity);
    std::vector<PlayerCarData> candidates;
    // Only cars with at least one card, and not yet full, can be drawn.
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.playerCarRaretiyValue() == rarity && car.carCollectedAmount > 0 && car.carCollectedAmount < cap)
            candidates.push_back(car);
    const auto room = [this, cap](const PlayerCarData& car) {
        // Cards still waiting in the record take up room too: with a cap of 100, 90 collected and
        // 7 booked, 3 fit.
        return cap - car.carCollectedAmount - Booked(booked.carGainedAmountsPairs, car.carId);
    };
    return MostThatFits(std::move(candidates), most, room, &PlayerCarData::carId);
}

std::optional<LootDataAdGift::Cards> RewardCardDraws::BoosterCards(int most) const
{
    const int level = GameData::GetLevelOfRegime(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy);
    const int cap = GameData::GetBoosterMaximumCollectableCount();
    std::vector<PlayerBoosterData> candidates;
    // Boosters must be owned and open at the level reached in the street regime. Full ones are not
    // sorted out here; they drop out in MostThatFits for lack of room.
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.collectableLevel <= level && booster.abilityCollected > 0)
            candidates.push_back(booster);
    const auto room = [this, cap](const PlayerBoosterData& booster) {
        return cap - booster.abilityCollected - Booked(booked.boosterGainedAmountsPairs, booster.boosterID);
    };
    return MostThatFits(std::move(candidates), most, room, &PlayerBoosterData::boosterID);
}

// Picks any owned booster whose preset is counted, and returns the requested uses unchanged, since
// no cap applies to them. A booster without a preset is passed over.
std::optional<LootDataAdGift::Cards> RewardCardDraws::CountableBooster(int uses) const
{
    std::vector<std::string> candidates;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas()) {
        const auto preset = GameData::FindBooster(booster.boosterID);
        if (booster.abilityCollected > 0 && preset && preset->countedBooster)
            candidates.push_back(booster.boosterID);
    }
    if (candidates.empty())
        return std::nullopt;
    return LootDataAdGift::Cards{ExtensionMethods::ShakeElements(std::move(candidates)).front(), uses};
}

LootDataAdGift RewardCardDraws::GetOpenCardSection() const
{
    // A card band with nothing to give falls through to the next roll. The loop ends because the
    // diamond, instant booster and perfect launch bands can always pay.
    for (;;) {
        const int r = Roll();
        if (r <= 4)
            return Diamonds(Between(6, 10));
        if (r <= 10)
            return Diamonds(6);
        if (r <= 32)
            return Diamonds(10);
        if (r <= 52)
            return {.instantBooster = 4};
        if (r <= 72)
            return {.perfectLaunch = 4};
        // From here on the bands give cards: 73 to 87 rare car cards, 88 to 97 booster cards, and
        // anything higher common car cards.
        if (r <= 87) {
            if (const auto cards = CarCards(CarRarity::Rare, 5))
                return {.car = *cards};
        } else if (r <= 97) {
            if (const auto cards = BoosterCards(6))
                return {.booster = *cards};
        } else if (const auto cards = CarCards(CarRarity::Common, Between(6, 10))) {
            return {.car = *cards};
        }
    }
}

LootDataAdGift RewardCardDraws::GetFreeCardSection() const
{
    constexpr int Coins = 500;
    // Coins and diamonds, on rolls up to 76, need no room and end the loop even for a player whose
    // cards are all full.
    for (;;) {
        const int r = Roll();
        if (r <= 1)
            return Diamonds(Between(1, 2));
        if (r <= 76)
            return {.coin = Coins};
        if (r <= 81) {
            if (const auto uses = CountableBooster(Between(1, 2)))
                return {.countableBooster = *uses};
        } else if (r <= 91) {
            if (const auto cards = CarCards(CarRarity::Common, 5))
                return {.car = *cards};
        } else if (const auto cards = BoosterCards(Between(1, 2))) {
            return {.booster = *cards};
        }
    }
}

LootDataAdGift RewardCardDraws::GetRewardCardSection() const
{
    // Rolls up to 70 pay without conditions; the bands above may come up empty and roll again,
    // with their random amounts drawn anew.
    for (;;) {
        const int r = Roll();
        if (r <= 60)
            return Diamonds(4);
        if (r <= 70)
            return {.instantBooster = Between(1, 2)};
        if (r <= 80) {
            if (const auto cards = CarCards(CarRarity::Rare, Between(1, 3)))
                return {.car = *cards};
        } else if (r <= 95) {
            if (const auto cards = BoosterCards(4))
                return {.booster = *cards};
        } else if (const auto uses = CountableBooster(Between(2, 4))) {
            return {.countableBooster = *uses};
        }
    }
}
