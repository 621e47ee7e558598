/*
 * Buys packs through the store and checks what reaches the player: coins, cars, chests, notices
 * and records. SetUp builds the packs from four catalog texts, allows grants and runs a frame so
 * that the store is ready. Buy then starts a purchase and runs the frames in which the store
 * answers and the controller grants the pack. The results are read back from the profile, the
 * chest list, the notice queue and the analytics events. Nearly all of this state is static, and
 * some tests change it before buying to meet a special case.
 */
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/storage/Preferences.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "online/ServiceHost.h"
#include "online/analytics/AnalyticController.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "rewards/chests/LootProfile.h"
#include "services/analytics/Analytics.h"
#include "services/clock/IndependentClock.h"
#include "services/store/Store.h"
#include "shop/AppPurchaseController.h"
#include "shop/VipSubscriptionController.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

// The chest counts add up to three: one Gold and two Silver.
constexpr char Bundle[] =
    R"({"ProductId":"starter_pack","Name":"Starter","Coin":5000,"Price":4.99,"ProductType":"NonConsumable",)"
    R"("ProductItemType":"Bundle","Chests":[{"key":"Gold","value":1},{"key":"Silver","value":2}],"CarId":"s_30"})";
constexpr char Coins[] =
    R"({"ProductId":"coins_10000","Coin":10000,"Price":0.99,"ProductType":"Consumable","ProductItemType":"Coin"})";
constexpr char CarPack[] =
    R"({"ProductId":"carpack_streetkings","Name":"Street Kings Collection","Price":4.99,"ProductType":"NonConsumable",)"
    R"("CarPairs":[{"key":"s_14","value":1},{"key":"s_12","value":1},{"key":"s_20","value":1}]})";
// The membership has two chest lists, one chest in Chests and two in VipChests, and a purchase
// hands out all three.
constexpr char Vip[] =
    R"({"ProductId":"vip_membership","Name":"VIP","Diamond":30,"Price":9.99,"ProductType":"Subscription",)"
    R"("Chests":[{"key":"Bronze","value":1}],"VipChests":[{"key":"Platinum","value":1},{"key":"Gold","value":1}]})";

class PackGrant : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<CatalogItem> items;
        for (const char* data : {Bundle, Coins, CarPack, Vip})
            items.push_back({"item", "", data});
        // The items have to be set before SetPackFromPlayfab, which builds the packs from them.
        PlayfabCloudStorageController::Instance()->catalogItems = items;
        AppPurchaseController::SetPackFromPlayfab();
        // Purchases grant nothing while this is false. It is static and one test turns it off, so
        // it is set anew for every test.
        AppPurchaseController::permission = true;
        // The store becomes ready a frame after it gets its ids, and a purchase made earlier could
        // not be sold.
        RunFrames(1);
    }

    /// Buys through the store, which confirms at once when nothing asks the player.
    static void Buy(const std::string& id)
    {
        // The store answers in a later frame and not inside this call, so the results can be read
        // only after the frames below.
        AppPurchaseController::BuyProduct(id);
        RunFrames(3);
    }
};

TEST_F(PackGrant, ABundleGivesItsCarCoinsAndEveryChestAndIsRecordedAsBought)
{
    std::vector<std::string> business;
    // Other kinds of event are passed over. An event without a value would be noted as "=-1",
    // which the comparison below would catch.
    Analytics::OnRecorded.Add([&business](const AnalyticsEvent& event) {
        if (event.kind == "business")
            business.push_back(event.name + "=" + std::to_string(event.value.value_or(-1)));
    });
    std::vector<std::string> heard;
    // Reads the balance at the moment of the event, so the text tells whether the coins were
    // already there when listeners heard of the purchase.
    AppPurchaseController::OnPurchaseSuccesfull.Add([&heard](const std::string& id) {
        heard.push_back(id + (PlayerProfile::Coin() == 5000 ? " after the grant" : " before the grant"));
    });
    Buy("starter_pack");

    EXPECT_EQ(heard, std::vector<std::string>{"starter_pack after the grant"});
    EXPECT_EQ(PlayerProfile::Coin(), 5000);
    // The chests come in the order of the pack's list, with a count of 2 turned into two entries:
    // Gold, Silver, Silver.
    const std::vector<LootData> chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[0].ChestType, ChestType::Gold);
    EXPECT_EQ(chests[1].ChestType, ChestType::Silver);
    for (const LootData& chest : chests) {
        EXPECT_EQ(chest.rewardType, "BUNDLE");
        EXPECT_TRUE(chest.noDoubleWithAd && chest.noCardAd);
    }
    const auto car = PlayerProfile::GetPlayerCarData("s_30").value();
    EXPECT_GT(car.carCollectedAmount, 0);
    EXPECT_EQ(Queued<HaveNewCarMessage>().size(), 1u);
    const auto gifts = Queued<CollectableGiftMessageEvent>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->coinAmount, 5000);
    EXPECT_EQ(gifts[0]->rewardType, "BUNDLE") << "a one-time pack's coins come under its own label";
    // The pack's text has no NoAd field, yet buying it turns the ads off.
    EXPECT_TRUE(PlayerProfile::NOADS());
    EXPECT_TRUE(AppPurchaseController::buyedNonConsumables.at("starter_pack"));
    EXPECT_TRUE(PlayerProfile::IsAnyConsumbalePurchased());
    EXPECT_EQ(business, std::vector<std::string>{"USD:Bundle:starter_pack:Android=499"}) << "4.99 is 499 cents";
    // The running total is kept in cents, like the event's value.
    EXPECT_FLOAT_EQ(PlayerProfile::TotalTransaction(), 499);
}

TEST_F(PackGrant, GrantsExactlyTheChestsThatThePopupDrewAndShowed)
{
    // A reference to the stored pack, not a copy, so the chests added below are the ones the
    // purchase finds.
    Pack& pack = *AppPurchaseController::FindPack("starter_pack");
    // The pack's own list would also give three chests, so the count proves nothing. The kinds and
    // the id "shown" tell that the drawn ones were granted.
    for (const ChestType kind : {ChestType::Platinum, ChestType::Platinum, ChestType::Bronze}) {
        LootData drawn = GameData::GetCertainChestData(3, kind);
        drawn.lootId = "shown";
        pack.lootDatas.push_back(drawn);
    }
    Buy("starter_pack");
    const std::vector<LootData> chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[0].ChestType, ChestType::Platinum);
    EXPECT_EQ(chests[2].ChestType, ChestType::Bronze);
    EXPECT_EQ(chests[0].lootId, "shown");
}

TEST_F(PackGrant, AConsumablePackTellsOfItsCoinsAtOnceAndAPackBoughtTwiceGivesTwice)
{
    Buy("coins_10000");
    Buy("coins_10000");
    // The same product is sold twice without being held back: 2 x 10000, with a notice for each
    // purchase.
    EXPECT_EQ(PlayerProfile::Coin(), 20000);
    const auto gifts = Queued<CollectableGiftMessageEvent>();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->rewardType, "SHOP");
}

TEST_F(PackGrant, ACarPackGivesTheCarsNotYetOwnedAndOnlyTheLastNoticeOpensThePopup)
{
    auto owned = PlayerProfile::GetPlayerCarData("s_12").value();
    // An amount that a grant of one car would not leave behind, so a write to the owned car would
    // show.
    owned.carCollectedAmount = 7;
    PlayerProfile::SavePlayerCarData(owned, false);
    int opened = 0;
    // Counts the times the queue announces a notice. Two car notices are queued below, but just
    // one of them may announce itself.
    NotifyController::OnNotifyAdded.Add([&opened] { ++opened; });
    Buy("carpack_streetkings");
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount, 1);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_20")->carCollectedAmount, 1);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_12")->carCollectedAmount, 7) << "an owned car is left as it is";
    const auto cars = Queued<HaveNewCarMessage>();
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0]->carId, "s_20") << "each goes in front, so the last car comes first";
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack().empty());
}

TEST_F(PackGrant, TheHeroCarComesAtTheLevelOfItsRegimeButNeverLowersACarTakenFurther)
{
    // Gives the street regime enough trophies for a level above 3, which the check below confirms
    // before the test goes on.
    Preferences::SetInt("streetRegime_1_regime_trophy", 2000);
    const int level = RegimeProfile::GetRegimeTrophyLevel(2000);
    ASSERT_GT(level, 3);
    auto car = PlayerProfile::GetPlayerCarData("s_30").value();
    const int most = GameData::GetMaximumUpgradableLevelOfCar(car.playerCarRaretiyValue());
    // The car is set to the highest level its rarity allows, with an amount and a multiplier of
    // its own. All three must come through the purchase unchanged.
    car.carLevel = most;
    car.carCollectedAmount = 900;
    car.levelConfigMultiplier = 9;
    PlayerProfile::SavePlayerCarData(car, false);
    Buy("starter_pack");
    const auto after = PlayerProfile::GetPlayerCarData("s_30").value();
    EXPECT_EQ(after.carLevel, most);
    EXPECT_EQ(after.carCollectedAmount, 900);
    EXPECT_FLOAT_EQ(after.levelConfigMultiplier, 9);
}

TEST_F(PackGrant, TheMembershipPaysItsDiamondsAndChestsAndStartsTheDailyAndMonthlyClocks)
{
    // Taken before the purchase and compared as text, so the stored date has to match it to the
    // second.
    const DateTime bought = IndependentClock::Now();
    Buy("vip_membership");
    EXPECT_EQ(PlayerProfile::Diamond(), 30);
    const std::vector<LootData> chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 3u);
    for (const LootData& chest : chests)
        EXPECT_EQ(chest.rewardType, "VIP");
    EXPECT_EQ(VipSubscriptionController::GetMembership(), VipSubscriptionController::Membership::Renewing);
    EXPECT_TRUE(VipSubscriptionController::Instance()->IsVip());
    EXPECT_EQ(DateTime::TryParse(PlayerProfile::GetLastVipDate())->ToString(), bought.ToString());
    // Both clocks start from the same date, the moment of purchase.
    EXPECT_EQ(PlayerProfile::GetVipCycle(), PlayerProfile::GetLastVipDate());
    // A subscription is not entered among the one-time products.
    EXPECT_FALSE(AppPurchaseController::buyedNonConsumables.contains("vip_membership"));
    EXPECT_TRUE(Queued<GiveVipRewardMessageEvent>().empty()) << "the first daily reward is a day away";
}

TEST_F(PackGrant, NothingIsGrantedWithoutPermissionOrAfterACancelOrWhileTheStoreIsDown)
{
    int failed = 0;
    AppPurchaseController::PurchaseFailed.Add([&failed] { ++failed; });
    AppPurchaseController::permission = false;
    Buy("coins_10000");
    EXPECT_EQ(PlayerProfile::Coin(), 0) << "the start-up has not allowed grants yet";

    AppPurchaseController::permission = true;
    // Refuses from inside the presenter, before it has even returned. This still counts as one
    // failed purchase.
    Store::SetPresenter([](const StoreProduct&, std::function<void(bool)> closed) {
        closed(false);
        return true;
    });
    Buy("coins_10000");
    // A count of 1 also shows that the purchase made without permission raised no failure.
    EXPECT_EQ(failed, 1);
    // Takes the refusing presenter away, so the next failure can come only from the store being
    // down.
    Store::SetPresenter({});
    ServiceHost::SetUp("store", false);
    Buy("coins_10000");
    EXPECT_EQ(failed, 2);
    // An id without a pack is reported through the same event as the other failures.
    Buy("no such pack");
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(PlayerProfile::Coin(), 0);
    // No notice may be queued either, as it would tell the player of a gift that did not come.
    EXPECT_TRUE(NotifyController::messages.empty());
    ServiceHost::SetUp("store", true);
}

} // namespace
