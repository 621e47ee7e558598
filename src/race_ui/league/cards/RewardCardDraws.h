#pragma once

#include "core/profile/EndGameRewardData.h"
#include "rewards/cards/LootDataAdGift.h"

enum class CarRarity;

/// What the reward cards after a league race give. Each draw rolls 0 to 100 and looks the roll up in its table; a band
/// that finds no card with room for it rolls again. A card's room counts the cards of it that the race has booked
/// and not yet paid.
class RewardCardDraws {
public:
    /// The highest roll; every roll from 0 to it is as likely.
    static constexpr int MostRoll = 100;

    explicit RewardCardDraws(EndGameRewardData booked) : booked(std::move(booked)) {}

    static int Roll();

    /// The best reward, shown before the deal.
    LootDataAdGift GetOpenCardSection() const;
    /// The card opened for free.
    LootDataAdGift GetFreeCardSection() const;
    /// A card opened for an ad.
    LootDataAdGift GetRewardCardSection() const;

    /// Up to `most` cards of one owned car of that rarity with room for them, the most that any has room for; nothing
    /// when none has room for one.
    std::optional<LootDataAdGift::Cards> CarCards(CarRarity rarity, int most) const;
    /// The same for the boosters that the player's level opens.
    std::optional<LootDataAdGift::Cards> BoosterCards(int most) const;
    /// A countable booster that the player owns, with that many uses.
    std::optional<LootDataAdGift::Cards> CountableBooster(int uses) const;

private:
    int Booked(const EndGameRewardData::Amounts& pairs, const std::string& id) const;

    EndGameRewardData booked;
};
