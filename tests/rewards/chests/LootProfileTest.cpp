/*
 * Checks how LootProfile keeps chests in stored preferences, in two separate places: numbered star
 * slots with a timer each, and an ordered queue of chests to open. Tests seed raw keys with Store
 * or use the add and save calls, then read back through GetAllStarLoot or GetAllLoots. Those reads
 * are themselves under test, since they refill bare slots, migrate old keys and drop damaged
 * parts.
 */
#include "rewards/chests/LootProfile.h"

#include "core/ProfileFixture.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "services/clock/IndependentClock.h"

#include <climits>

using namespace testing;

namespace {

struct LootProfileTest : Test {
    LootProfileTest() { UseSmallBalance(); }

    static std::string QueuedIds()
    {
        std::string ids;
        for (const LootData& chest : LootProfile::GetAllLoots())
            ids += chest.lootId;
        return ids;
    }
};

} // namespace

TEST_F(LootProfileTest, ChestsTakeTheLowestFreeSlot)
{
    // There are four slots, so the fifth add finds none free and leaves the count alone.
    for (int count = 0; count < 5; ++count)
        LootProfile::AddStarLoot(1);
    EXPECT_EQ(LootProfile::GivenStarChestCount(), 4);

    LootProfile::RemoveStarLoot(1);
    LootProfile::AddStarLoot(2);
    LootProfile::AddStarLootDate(1, DateTime(2030, 1, 1));
    const auto slots = LootProfile::GetAllStarLoot();
    EXPECT_EQ(slots.at(1).lootData.giftCoin, 200);
    // giveTime holds the moment the chest is ready, not the start passed in: midnight plus this
    // chest's 12 hours gives noon.
    EXPECT_EQ(slots.at(1).giveTime, DateTime(2030, 1, 1, 12).ToString());
    EXPECT_EQ(slots.at(2).giveTime, "-");
}

TEST_F(LootProfileTest, SlotsArePackedAndLeaveNoKeys)
{
    LootData chest{.lootId = "L", .giftCoin = 120, .rewardType = "STAR CHEST"};
    chest.lootCollectableCar.AddLootObject({"a", 2});
    // The same booster id goes into both booster lists with different amounts, 3 and 1, so
    // swapping the lists in the packed text would show.
    chest.lootCollectableBooster.AddLootObject({"zap", 3});
    chest.countableBooster.AddLootObject({"zap", 1});
    LootProfile::SetStarLootData(0, chest);
    Store({{"0StarLoot", 0}, {"0StarLootDate", ""}});
    EXPECT_EQ(LootProfile::GetZippedStarLoots(),
              "0StarLoot+System.Int32_0?0StarLootLeagueName+System.String_Trainer?0StarLootDate+System.String_-?"
              "0StarLootContentLootId+System.String_L?0StarLootContentNewLootCoin+System.Int32_120?"
              "0StarLootContentlootDiamond+System.Int32_0?0StarLootContentChestType+System.String_Bronze?"
              "0StarLootContentNoCardAd+System.Int32_0?L0carCardId+System.String_a?L0carCardCount+System.Int32_2?"
              "L0lootCountableBoosterId+System.String_zap?L0lootCountableBoosterAmount+System.Int32_1?"
              "L0boosterCardId+System.String_zap?L0boosterCardCount+System.Int32_3");

    // Logging in first lets the removal reach the cloud too: the local keys vanish, while the
    // cloud keeps its *SL record with empty text.
    LogIn();
    LootProfile::RemoveStarLoot(0);
    EXPECT_THAT(LocalValues(), IsEmpty());
    EXPECT_THAT(CloudRecords(), ElementsAre(Pair("*SL", "")));
}

TEST_F(LootProfileTest, SlotsWithoutContentsAreRefilledOnce)
{
    WriteResource("Balance/ChestContents/ChestContent.json", R"({"ChestContents":[{"level":1,"chestContentType":"Gold",
        "coinMinAndMaxValues":[100,101],"carCardPairs":[{"totalAmount":2}],"boosterAmount":2}]})");
    // Both slots are marked as taken but have no contents, which is what calls for the refill.
    // Slot 1 is left out, so slots[1] below is the list's second entry and stands for slot 2.
    Store({{"0StarLoot", 0}, {"2StarLoot", 2}});
    const auto slots = LootProfile::GetAllStarLoot();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].giveTime, IndependentClock::Now().AddHours(12).ToString());
    // A second read must return the id made by the first; a different one would mean the contents
    // were rolled again.
    EXPECT_EQ(LootProfile::GetAllStarLoot().at(1).lootData.lootId, slots[1].lootData.lootId);
}

TEST_F(LootProfileTest, QueueKeepsItsOrderAndRefusesEmptyChests)
{
    Store({{"*L", "[{broken"}});
    // Diamonds alone do not count as contents, so this chest is turned away despite its 50, while
    // a single coin is enough for A.
    LootProfile::SaveGiftLoot({.lootId = "empty", .giftDiamond = 50}, true, false, true);
    LootProfile::SaveGiftLoot({.lootId = "A", .giftCoin = 1}, true, false, true);
    EXPECT_EQ(
        Preferences::GetString("*L"),
        R"([{"lootData":{"ChestType":0,"chestType":"","lootId":"A","giftCoin":1,"extraCoin":0,"giftDiamond":0,)"
        R"("noDoubleWithAd":false,"noCardAd":false,"IsLootClaimed":false,"lootCollectableCar":{"lootObjects":[]},)"
        R"("lootCollectableBooster":{"lootObjects":[]},"rewardType":"","showCardAd":false,)"
        R"("countableBooster":{"lootObjects":[]}}}])");

    LootProfile::SaveGiftLoot({.lootId = "B", .giftCoin = 1}, true, true, true);
    LootProfile::SaveGiftLootToIndex({.lootId = "B", .giftCoin = 1}, true);
    EXPECT_EQ(QueuedIds(), "BAB");
    ASSERT_EQ(NotifyController::messages.size(), 2u);
    EXPECT_EQ(dynamic_cast<LootOpenedMessage&>(*NotifyController::messages[0]).lootData.lootId, "B");
    // The match goes by lootId, as nothing else is set, and takes out the first hit only: BAB
    // becomes AB.
    LootProfile::DeleteLoot({.lootId = "B"});
    EXPECT_EQ(QueuedIds(), "AB");

    // An entry with null lootData is skipped, a null rewardType does not cost the chest its place,
    // and the huge LootCount adds no chests.
    Store({{"*L", R"([{"lootData":null},{"lootData":{"lootId":"C","rewardType":null}}])"}, {"LootCount", INT_MAX}});
    EXPECT_EQ(QueuedIds(), "C");
}

TEST_F(LootProfileTest, ChestsOfAnOlderSaveMigrate)
{
    // Car cards are keyed by loot id (A0carCardId) and gift cars by queue position (0carGiftId);
    // both end up in lootCollectableCar, cards first.
    Store({{"LootCount", 2},
           {"0LootId", "A"},
           {"0ChestType", "Silver"},
           {"0ExtraCoin", 9},
           {"A0carCardId", "a"},
           {"A0carCardCount", 2},
           {"0carGiftId", "boss"},
           {"0carGiftAmount", 1},
           {"1LootId", "B"}});
    // Reading the queue is what migrates it, so this must come before the look at the keys. B has
    // no contents yet still moves over, unlike an empty chest given to SaveGiftLoot.
    EXPECT_EQ(QueuedIds(), "AB");
    EXPECT_THAT(Preferences::Keys(), ElementsAre("*L", "LootCount"));

    const LootData first = LootProfile::GetAllLoots().at(0);
    EXPECT_EQ(first.ChestType, ChestType::Silver);
    EXPECT_EQ(first.extraCoin, 9);
    EXPECT_THAT(first.lootCollectableCar.lootObjects, ElementsAre(LootObject{"a", 2}, LootObject{"boss", 1}));
}

TEST_F(LootProfileTest, ADamagedChestInTheQueueReadsAsOneThatCanBeOpened)
{
    // The opening screen has no card to show for an unknown car or booster, and would stop there.
    Store({{"*L", R"([{"lootData":{"ChestType":99,"lootId":"A","giftCoin":-5,"extraCoin":-1,)"
                  R"("giftDiamond":-2147483648,"lootCollectableCar":{"lootObjects":[{"collectableId":"a",)"
                  R"("collectAmount":2},{"collectableId":"nobody","collectAmount":3},{"collectableId":"boss",)"
                  R"("collectAmount":-1}]},"lootCollectableBooster":{"lootObjects":[{"collectableId":"",)"
                  R"("collectAmount":1},{"collectableId":"zap","collectAmount":1}]},"countableBooster":)"
                  R"({"lootObjects":[{"collectableId":"2147483647","collectAmount":1}]}}}])"}});
    // The chest is kept and only its bad parts go: type 99 falls back to Bronze and negative
    // amounts become 0. Of the cars, nobody is dropped as unknown and boss for its amount of -1,
    // leaving two of a.
    const LootData chest = LootProfile::GetAllLoots().at(0);
    EXPECT_EQ(chest.ChestType, ChestType::Bronze);
    EXPECT_EQ(std::tie(chest.giftCoin, chest.extraCoin, chest.giftDiamond), std::tuple(0, 0, 0));
    EXPECT_THAT(chest.lootCollectableCar.lootObjects, ElementsAre(LootObject{"a", 2}));
    EXPECT_THAT(chest.lootCollectableBooster.lootObjects, ElementsAre(LootObject{"zap", 1}));
    EXPECT_THAT(chest.countableBooster.lootObjects, IsEmpty());
}
