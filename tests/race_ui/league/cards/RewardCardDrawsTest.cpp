/*
 * Checks the random draws behind the reward cards: how often each kind of gift comes up, how large
 * it is, and that cards never exceed what the player can still collect. The helpers first save
 * owned cars and boosters to the profile, then a RewardCardDraws is built from the rewards already
 * booked, since both count towards the caps. Kinds draws once per seed and ExpectShare compares
 * the counts with the table.
 */
#include "race_ui/league/cards/RewardCardDraws.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarEnums.h"
#include "engine/base/Random.h"
#include "leagues/RegimeProfile.h"
#include "support/Harness.h"

#include <map>

namespace {

/// The first street car of the rarity, owned with this many cards.
std::string OwnCar(CarRarity rarity, int cards, const std::string& besides = "")
{
    // Iterates over copies, so the new amount takes effect only through the save below.
    for (PlayerCarData car : GameData::AllPlayerCarData())
        if (car.playerCarRaretiyValue() == rarity && car.carId != besides) {
            car.carCollectedAmount = cards;
            PlayerProfile::SavePlayerCarData(car, false);
            return car.carId;
        }
    // Records a failure without stopping the test, which then goes on with an empty id.
    ADD_FAILURE() << "no car of rarity " << int(rarity);
    return {};
}

// The id must be known to the profile, as the result of the lookup is dereferenced unchecked.
void OwnBooster(const std::string& id, int cards)
{
    PlayerBoosterData booster = *PlayerProfile::GetPlayerAbilityData(id);
    booster.abilityCollected = cards;
    PlayerProfile::SavePlayerAbilityData(booster, false);
}

int Positives(const LootDataAdGift& gift)
{
    // Adds up comparisons, not amounts: a gift of 500 coins counts as 1, and so does one of 2
    // diamonds. A proper draw gives exactly 1.
    return (gift.diamond > 0) + (gift.coin > 0) + (gift.instantBooster > 0) + (gift.perfectLaunch > 0) +
           (gift.booster.value > 0) + (gift.car.value > 0) + (gift.countableBooster.value > 0);
}

std::string KindOf(const LootDataAdGift& gift)
{
    if (gift.diamond > 0)
        return "diamond";
    if (gift.coin > 0)
        return "coin";
    if (gift.instantBooster > 0)
        return "instant";
    if (gift.perfectLaunch > 0)
        return "perfect";
    if (gift.booster.value > 0)
        return "booster";
    if (gift.car.value > 0)
        return "car";
    // Reached by whatever is left, even a gift with nothing in it; the count of positives in Kinds
    // is what catches that case.
    return "countable";
}

class RewardDraws : public testing::Test {
protected:
    void SetUp() override
    {
        // The caps come from the game data, and the tests set owned amounts relative to them, so
        // that a changed cap does not change the room left.
        rareCap = GameData::GetMaximumCollectableAmountOfCarCard(CarRarity::Rare);
        commonCap = GameData::GetMaximumCollectableAmountOfCarCard(CarRarity::Common);
        boosterCap = GameData::GetBoosterMaximumCollectableCount();
    }

    /// Draws over many seeds and counts the kinds.
    template <class Draw>
    std::map<std::string, int> Kinds(Draw draw, int seeds, const std::function<void(const LootDataAdGift&)>& check)
    {
        std::map<std::string, int> kinds;
        for (int seed = 1; seed <= seeds; ++seed) {
            // Seeding before each draw makes it repeatable on its own: the seed named in a failure
            // is enough to get the same gift again.
            Random::Seed(seed);
            const LootDataAdGift gift = draw();
            EXPECT_EQ(Positives(gift), 1) << "seed " << seed;
            check(gift);
            ++kinds[KindOf(gift)];
        }
        return kinds;
    }

    int rareCap = 0, commonCap = 0, boosterCap = 0;
};

// Thirty draws for each of the 101 rolls, so a band of 10 rolls should come up about 300 times.
constexpr int Seeds = 3030;

/// A band of the table holds about its share of the rolls.
void ExpectShare(const std::map<std::string, int>& kinds, const std::string& kind, int rolls)
{
    const auto found = kinds.find(kind);
    // A kind that was never drawn has no entry and counts as a share of 0.
    const float share = found == kinds.end() ? 0 : float(found->second) / Seeds;
    // For 33 rolls the expected share is 33 / 101, about 0.327, so roughly 900 to 1080 of the 3030
    // draws pass.
    EXPECT_NEAR(share, float(rolls) / 101, 0.03f) << kind;
}

} // namespace

TEST_F(RewardDraws, EachTableKeepsItsBandsAndNeverPassesACap)
{
    // Room for a few cards everywhere, some of them already booked by the race.
    const std::string rare = OwnCar(CarRarity::Rare, rareCap - 4);
    const std::string common = OwnCar(CarRarity::Common, commonCap - 12);
    OwnBooster("turbo_1", boosterCap - 5);
    OwnBooster("missile_01", 1);
    EndGameRewardData booked;
    booked.carGainedAmountsPairs = {{rare, 1}, {common, 2}};
    booked.boosterGainedAmountsPairs = {{"turbo_1", 2}};
    const RewardCardDraws draws(booked);
    // The room is the cap less the owned and the booked cards: 4 - 1 = 3 for the rare car, 12 - 2
    // = 10 for the common one and 5 - 2 = 3 for turbo_1. One missile_01 is owned and none is
    // booked, which leaves the cap less 1.
    const auto room = [&](const std::string& id) -> int {
        if (id == rare)
            return 3;
        if (id == common)
            return 10;
        if (id == "turbo_1")
            return 3;
        return boosterCap - 1;
    };
    const auto withinRoom = [&](const LootDataAdGift& gift) {
        // Cars and boosters share one pair type and can be checked alike; the one that was not
        // drawn has a count of 0 and is skipped.
        for (const auto& cards : {gift.car, gift.booster})
            if (cards.value > 0)
                EXPECT_LE(cards.value, room(cards.key)) << cards.key;
    };

    const auto best = Kinds([&] { return draws.GetOpenCardSection(); }, Seeds,
                            [&](const LootDataAdGift& gift) {
                                withinRoom(gift);
                                if (gift.diamond > 0)
                                    EXPECT_TRUE(gift.diamond >= 6 && gift.diamond <= 10);
                                if (gift.instantBooster > 0 || gift.perfectLaunch > 0)
                                    EXPECT_EQ(gift.instantBooster + gift.perfectLaunch, 4);
                            });
    ExpectShare(best, "diamond", 33);
    ExpectShare(best, "instant", 20);
    ExpectShare(best, "perfect", 20);
    // Two separate bands give cars, and KindOf does not tell them apart, so their rolls are added.
    // With them the bands fill the table: 33 + 20 + 20 + 18 + 10 = 101.
    ExpectShare(best, "car", 15 + 3);
    ExpectShare(best, "booster", 10);

    const auto free = Kinds([&] { return draws.GetFreeCardSection(); }, Seeds,
                            [&](const LootDataAdGift& gift) {
                                withinRoom(gift);
                                if (gift.coin > 0)
                                    EXPECT_EQ(gift.coin, 500);
                                if (gift.diamond > 0)
                                    EXPECT_LE(gift.diamond, 2);
                                if (gift.car.value > 0)
                                    EXPECT_EQ(gift.car.key, common) << "only common cars";
                                if (gift.countableBooster.value > 0)
                                    EXPECT_EQ(gift.countableBooster.key, "missile_01")
                                        << "only a countable booster that is owned";
                            });
    // These bands also add up to 101, as do those of the ad table below; a change to one band has
    // to be made up in another.
    ExpectShare(free, "diamond", 2);
    ExpectShare(free, "coin", 75);
    ExpectShare(free, "countable", 5);
    ExpectShare(free, "car", 10);
    ExpectShare(free, "booster", 9);

    const auto ad = Kinds([&] { return draws.GetRewardCardSection(); }, Seeds,
                          [&](const LootDataAdGift& gift) {
                              withinRoom(gift);
                              if (gift.diamond > 0)
                                  EXPECT_EQ(gift.diamond, 4);
                              if (gift.car.value > 0)
                                  EXPECT_EQ(gift.car.key, rare) << "only rare cars";
                              if (gift.countableBooster.value > 0)
                                  EXPECT_TRUE(gift.countableBooster.value >= 2 && gift.countableBooster.value <= 4);
                          });
    ExpectShare(ad, "diamond", 61);
    ExpectShare(ad, "instant", 10);
    ExpectShare(ad, "car", 10);
    ExpectShare(ad, "booster", 15);
    ExpectShare(ad, "countable", 5);
}

TEST_F(RewardDraws, ABandWithoutRoomRollsAgain)
{
    OwnCar(CarRarity::Rare, rareCap);
    // The inner call runs first and returns the id of the first rare car, filled again to its cap,
    // so the outer call passes over it and takes the second. That one is 2 short of its cap, which
    // the 2 booked cards make up.
    const std::string booked = OwnCar(CarRarity::Rare, rareCap - 2, OwnCar(CarRarity::Rare, rareCap));
    EndGameRewardData race;
    race.carGainedAmountsPairs = {{booked, 2}};
    const RewardCardDraws draws(race);
    for (int seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        // The car band holds 10 of 101 rolls, so about 30 of these 300 seeds would give a car if
        // the band did not roll again.
        EXPECT_EQ(draws.GetRewardCardSection().car.value, 0) << "every rare car is full, counting the race's";
        EXPECT_FALSE(draws.CarCards(CarRarity::Rare, 3));
    }
}

TEST_F(RewardDraws, CardsGoToTheMostRoomUpToTheLimit)
{
    // Leaves room for 3 cards of turbo_1 and for 1 of missile_01, with nothing booked.
    OwnBooster("turbo_1", boosterCap - 3);
    OwnBooster("missile_01", boosterCap - 1);
    const RewardCardDraws draws({});
    for (int seed = 1; seed <= 50; ++seed) {
        Random::Seed(seed);
        // Six cards are asked for, but the booster with the most room takes only 3, and the rest
        // does not spill over to the other one. With a limit of 1, the limit decides instead of
        // the room.
        EXPECT_EQ(draws.BoosterCards(6), (LootDataAdGift::Cards{"turbo_1", 3}));
        EXPECT_EQ(draws.BoosterCards(1)->value, 1);
    }
}
