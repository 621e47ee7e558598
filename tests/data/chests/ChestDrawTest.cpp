/*
 * Checks how cards are dealt into chests and shop packs, from the plain arithmetic of CardDealer
 * up to whole draws through GameData. What may drop depends on the saved profile: the street
 * trophies give the level, and the cards already held, or waiting in unopened chests, decide which
 * items are owned and how much room is left. The helpers therefore write that profile first, and
 * the tests draw afterwards. Several tests seed Random before drawing, so that a failure can be
 * repeated from its seed.
 */
#include "support/Harness.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/CardDealer.h"
#include "data/chests/ChestContent.h"
#include "data/shop/LocalCarDatas.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "garage/RegimeUI.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LootProfile.h"
#include "shop/ShopScreen.h"

namespace {

using Shares = std::vector<CardDealer::Share>;

// Stores the trophy sum that belongs to the level, so the level itself is derived from the profile
// as in play.
void SetTrophyLevel(int level)
{
    Preferences::SetInt("streetRegime_1_regime_trophy", GameData::GetSumOfTrophyNeeedOfThisLevel(level));
}

PlayerCarData SavedCar(const std::string& id)
{
    return PlayerProfile::GetPlayerCarData(id).value();
}

PlayerBoosterData SavedBooster(const std::string& id)
{
    return PlayerProfile::GetPlayerAbilityData(id).value();
}

int CapOf(const PlayerCarData& car)
{
    return GameData::GetMaximumCollectableAmountOfCarCard(car.CarRarity);
}

// Takes the record by value, so callers can pass a constant from a loop; the changed copy is saved
// whole.
void SetCards(PlayerCarData car, int cards)
{
    car.carCollectedAmount = cards;
    PlayerProfile::SavePlayerCarData(car, false);
}

void SetCards(PlayerBoosterData booster, int cards)
{
    booster.abilityCollected = cards;
    PlayerProfile::SavePlayerAbilityData(booster, false);
}

// Compares the cars in a chest with the row it was drawn from. An ASSERT in here leaves only this
// helper, and the caller's loop then ends through HasFailure.
void CheckCars(const LootData& chest, const ChestContentData& row, int level)
{
    std::set<std::string> seen;
    std::map<CarRarity, std::vector<int>> shares;
    for (const auto& [id, cards] : chest.lootCollectableCar.lootObjects) {
        const PlayerCarData car = SavedCar(id);
        // insert reports false for an id already present, so a chest that lists the same car twice
        // fails.
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_LE(car.collectableLevel, level) << id;
        EXPECT_FALSE(car.isBosCar || car.isPlayerBossCar || id == "s_72") << id;
        shares[car.CarRarity].push_back(cards);
    }
    for (const auto& [amount, rarity] : row.carCardPairs) {
        // Indexing the map creates an empty list for a rarity that was not dealt, which the next
        // check then catches.
        const std::vector<int>& dealt = shares[rarity];
        ASSERT_FALSE(dealt.empty());
        // A small amount goes to one car undivided, so the list must hold exactly that single
        // number.
        if (amount < CardDealer::SplitAmount) {
            EXPECT_EQ(dealt, std::vector{amount});
        } else if (rarity == CarRarity::Common) {
            // Of the other rarities, a level may offer a single car.
            ASSERT_EQ(dealt.size(), 2u);
            EXPECT_EQ(dealt[0] + dealt[1], amount);
            // The first share is at least half, rounded down: of 21 cards it gets 10 or more, and
            // the second gets the rest but at least one.
            EXPECT_TRUE(dealt[0] >= amount / 2 && dealt[1] >= 1);
        }
    }
}

} // namespace

TEST(ChestDraw, SharesShrinkToTheRoomThereIs)
{
    // A share is a position and a number of cards. Only position 2 has room for all 3 cards, so it
    // gets them.
    EXPECT_EQ(CardDealer::GiveOrFillUp(3, {0, 1, 3}), (Shares{{2, 3}}));
    // Nobody has room for 3 here, so the first position with any room is filled up with 1 card,
    // whereas GiveMostThatFit picks the roomiest and places 2.
    EXPECT_EQ(CardDealer::GiveOrFillUp(3, {-2, 1, 2}), (Shares{{1, 1}}));
    EXPECT_EQ(CardDealer::GiveMostThatFit(3, {-2, 1, 2}), (Shares{{2, 2}}));
    EXPECT_EQ(CardDealer::GiveMostThatFit(0, {5}), Shares{});
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // The two roomiest positions are filled with 4 and 3 cards; the other 3 of the 10 are
        // dropped, although position 0 has room for 2. The result must not depend on the seed.
        EXPECT_EQ(CardDealer::Split(10, {2, 4, 3}), (Shares{{1, 4}, {2, 3}}));
        EXPECT_EQ(CardDealer::Split(10, {0, -1}), Shares{});
        EXPECT_EQ(CardDealer::Split(10, {99}).size(), 1u);
    }
}

TEST(ChestDraw, FollowsItsRowOverManySeeds)
{
    // One card makes a booster owned. slick_1 is left out, so a draw that offers unowned boosters
    // would be noticed.
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.boosterID != "slick_1")
            SetCards(booster, 1);

    constexpr int DrawsOfEachKind = 300;
    std::map<ChestType, int> withBoosters;
    int withCountable = 0;
    std::set<std::string> ids;
    for (int seed = 0; seed < 4 * DrawsOfEachKind && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // The remainders by 4 and 15 share no factor, so the 1200 seeds visit all 60 pairs of kind
        // and level, 20 times each, and every kind gets 300 draws.
        const ChestType kind = ChestType(seed % 4);
        const int level = 1 + seed % 15;
        SetTrophyLevel(level);
        const ChestContentData& row = GameData::GetChestContentData(level, kind);
        const LootData chest = GameData::GetCertainChestData(level, kind);

        EXPECT_TRUE(ids.insert(chest.lootId).second);
        // The lower coin bound can be drawn, the upper one cannot.
        EXPECT_TRUE(chest.giftCoin >= row.coinMinAndMaxValues[0] && chest.giftCoin < row.coinMinAndMaxValues[1]);
        CheckCars(chest, row, level);

        int boosterCards = 0;
        for (const auto& [id, cards] : chest.lootCollectableBooster.lootObjects) {
            EXPECT_TRUE(SavedBooster(id).isCollected() && SavedBooster(id).collectableLevel <= level) << id;
            boosterCards += cards;
        }
        // Booster cards come all or not at all: a chest holds the row's full amount or none, even
        // when several boosters share it.
        EXPECT_TRUE(boosterCards == 0 || boosterCards == row.boosterAmount);
        withBoosters[kind] += boosterCards > 0;
        for (const auto& [id, uses] : chest.countableBooster.lootObjects) {
            EXPECT_TRUE(GameData::FindBooster(id)->countedBooster && uses >= 3 && uses <= 5) << id;
            ++withCountable;
        }
    }
    // A quarter of 300 draws is 75, so 50 to 100 are accepted. Platinum below has no tolerance, as
    // each of its chests must hold booster cards.
    EXPECT_NEAR(withBoosters[ChestType::Bronze], DrawsOfEachKind * 0.25, 25);
    EXPECT_NEAR(withBoosters[ChestType::Silver], DrawsOfEachKind * 0.5, 30);
    EXPECT_NEAR(withBoosters[ChestType::Gold], DrawsOfEachKind * 0.75, 25);
    EXPECT_EQ(withBoosters[ChestType::Platinum], DrawsOfEachKind);
    // Counts entries over all four kinds: about 600 in 1200 chests, or one for every second chest.
    EXPECT_NEAR(withCountable, 2 * DrawsOfEachKind, 60);
}

TEST(ChestDraw, UnopenedChestsFillEveryCapExactly)
{
    constexpr int Room = 9;
    for (int seed = 0; seed < 10; ++seed) {
        Random::Seed(seed);
        // Has to come before the cards are set. It also removes the chests saved for the previous
        // seed, whose cards would still take up room.
        Preferences::DeleteAll();
        std::map<std::string, int> expected;
        for (const PlayerCarData& car : GameData::AllPlayerCarData()) {
            // Every car gets the same room, but only common cars of level 1 are expected, so a
            // drop from a higher level or rarity shows up as an extra entry.
            SetCards(car, CapOf(car) - Room);
            if (car.collectableLevel == 1 && car.CarRarity == CarRarity::Common)
                expected[car.carId] = Room;
        }
        SetCards(SavedBooster("turbo_1"), GameData::GetBoosterMaximumCollectableCount() - Room);
        expected["turbo_1"] = Room;

        // A waiting chest may name a car that no longer exists; the draws below have to cope with
        // it.
        LootData stale;
        stale.lootId = "stale";
        stale.lootCollectableCar.AddLootObject({"withdrawn_car", 5});
        LootProfile::SaveGiftLootToIndex(stale, false);

        std::map<std::string, int> waiting;
        for (int draw = 0; draw < 50; ++draw) {
            // Every fourth draw, starting with the first, is a Gold chest: 13 of the 50, with 37
            // race chests between them.
            const LootData chest = GameData::GetCertainChestData(1, draw % 4 ? ChestType::RaceChest : ChestType::Gold);
            // Saving before the next draw is what makes the cards count as waiting. The car
            // records stay unchanged, so without this each draw would see all 9 places free again.
            LootProfile::SaveGiftLootToIndex(chest, false);
            for (const auto& list : {chest.lootCollectableCar, chest.lootCollectableBooster})
                for (const auto& [id, cards] : list.lootObjects)
                    waiting[id] += cards;
        }
        // Both maps must match exactly, so neither a card over the cap nor a place left empty
        // passes.
        EXPECT_EQ(waiting, expected) << "seed " << seed;
    }
}

TEST(ChestDraw, WelcomeAndStageBossCarsDropOnlyOnceOwned)
{
    SetTrophyLevel(15);
    // Collects the car ids seen in 200 draws; the comparisons below count on every car that can
    // drop turning up in them. No booster is owned here, so both booster lists have to stay empty.
    const auto dropped = [] {
        std::set<std::string> ids;
        for (int draw = 0; draw < 200; ++draw) {
            const LootData chest = GameData::GetCertainChestData(15, ChestType::Platinum);
            EXPECT_TRUE(chest.lootCollectableBooster.lootObjects.empty() && chest.countableBooster.lootObjects.empty());
            for (const LootObject& entry : chest.lootCollectableCar.lootObjects)
                ids.insert(entry.collectableId);
        }
        return ids;
    };
    std::set<std::string> expected = dropped();
    EXPECT_EQ(expected.size(), GameData::AllAvailableCars().size() - 5) << "all but s_72 and the four bosses' cars";

    for (const char* id : {"s_72", "b_5", "b_6"})
        SetCards(SavedCar(id), 1);
    // b_6 was given a card as well but is not expected: owning it does not make it drop.
    expected.insert({"s_72", "b_5"});
    EXPECT_EQ(dropped(), expected);
}

TEST(ChestDraw, KindsAndFixedChests)
{
    EXPECT_EQ(GameData::GetCertainChestData(1, ChestType::KeyChest).ChestType, ChestType::Silver);
    EXPECT_EQ(GameData::GetCertainChestData(1, ChestType::TutorialChest).ChestType, ChestType::Bronze);

    // With missile_01 owned there is a countable booster to offer, and star chests must still hold
    // none.
    SetCards(SavedBooster("missile_01"), 1);
    for (int given = 0; given < 30; ++given) {
        LootProfile::SetGivenStarChestCount(given);
        const LootData chest = GameData::GetStarChestData(1);
        EXPECT_EQ(chest.chestType, EnumName(GameData::GetChestTypeCycleValue(given)));
        EXPECT_TRUE(chest.countableBooster.lootObjects.empty());
    }

    const LootData welcome = GameData::GetWelomeLootData();
    EXPECT_EQ(welcome.lootCollectableCar.lootObjects, (std::vector<LootObject>{{"s_72", 1}}));
    EXPECT_EQ(SavedBooster(welcome.lootCollectableBooster.lootObjects.at(0).collectableId).collectableLevel, 1);

    EXPECT_EQ(GameData::GetTutorialLootData().lootCollectableCar.lootObjects.at(0), (LootObject{"s_1", 2}));
    // Owning s_70 moves the two tutorial cards from s_1 to that car.
    SetCards(SavedCar("s_70"), 1);
    EXPECT_EQ(GameData::GetTutorialLootData().lootCollectableCar.lootObjects.at(0), (LootObject{"s_70", 2}));
}

TEST(ChestDraw, AShopPackServesOneCountOrNothing)
{
    // Returns which callback ran. Both append to the same text, so a pack that ran both, or
    // neither, would match none of the expected words.
    const auto give = [](int boosters, int anyCar, int targetCar) {
        std::string outcome;
        GameData::GiveShopCards(
            {"pack", "Pack", boosters, anyCar, targetCar, 10}, [&] { outcome += "given"; },
            [&] { outcome += "refused"; });
        return outcome;
    };
    SetCards(SavedCar("s_4"), 1);
    SetCards(SavedBooster("turbo_1"), GameData::GetBoosterMaximumCollectableCount() - 5);

    // Six booster cards do not fit into the 5 places left, and the pack is refused whole instead
    // of falling back on its 3 car cards.
    EXPECT_EQ(give(6, 3, 0), "refused");
    EXPECT_EQ(give(0, 0, 0), "refused");
    RegimeUI::currentCarId = "s_1";
    // An unknown target car must lead to a refusal, not to the cards going to s_1, the current
    // car.
    ShopScreen::targetCarIdFromShopScreen = "withdrawn_car";
    EXPECT_EQ(give(0, 0, 2), "refused");
    EXPECT_TRUE(NotifyController::messages.empty());

    EXPECT_EQ(give(5, 3, 0), "given");
    EXPECT_TRUE(GameData::IsMaximumCountBoosterCardCollected(SavedBooster("turbo_1")));
    EXPECT_EQ(give(0, 3, 0), "given");
    // 1 + 3 = 4 shows that the earlier pack of 5 boosters and 3 car cards gave only the boosters.
    EXPECT_EQ(SavedCar("s_4").carCollectedAmount, 4);
    // With no target chosen in the shop, the cards go to the current car, s_1.
    ShopScreen::targetCarIdFromShopScreen.clear();
    EXPECT_EQ(give(0, 0, 2), "given");
    EXPECT_EQ(SavedCar("s_1").carCollectedAmount, 2);

    const auto gift = std::dynamic_pointer_cast<CollectableGiftMessageEvent>(NotifyController::messages.at(0));
    EXPECT_EQ(gift->carCardsPairs, (PairList<std::string, int>{{"s_1", 2}}));
}
