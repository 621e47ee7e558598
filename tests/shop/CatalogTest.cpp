/*
 * Checks how catalog items turn into shop packs, and which packs and prices the shop then offers.
 * Load puts custom data texts into the cloud controller's item list and has AppPurchaseController
 * build ShopPacks from them, which the tests read directly or through its queries. The packs, the
 * marks of bought products, the offer list and the owned cars are shared state, so the tests set
 * or clear what they depend on. Prices also depend on the store, which is ready a frame after the
 * packs are loaded.
 */
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/storage/Preferences.h"
#include "online/ServiceHost.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "services/store/Store.h"
#include "shop/AppPurchaseController.h"
#include "support/Harness.h"
#include "support/Owned.h"

#include <fmt/format.h>

namespace {

// Adds the outer braces, so a case lists just its members and can split them over several raw
// strings.
std::string Item(const std::string& fields)
{
    return "{" + fields + "}";
}

/// Builds the packs from these custom data texts, as the catalog refresh would.
void Load(const std::vector<std::string>& customData)
{
    std::vector<CatalogItem> items;
    for (const std::string& data : customData)
        items.push_back({"item", "", data});
    // The items must be in place before SetPackFromPlayfab, which takes no argument. ShopPacks is
    // emptied first, so that the counts in the tests come from these texts alone.
    PlayfabCloudStorageController::Instance()->catalogItems = items;
    AppPurchaseController::ShopPacks.clear();
    AppPurchaseController::SetPackFromPlayfab();
}

TEST(PackCatalog, ReadsEachItemsFieldsAndTakesWhatItCannotReadAsTheDefault)
{
    // Has to exist before Load, because the messages checked below are logged while the packs are
    // built.
    LogCapture log;
    // Seven texts leave four packs: a to d are kept, while the text that is not JSON and the two
    // with the car s_nowhere drop out.
    Load({
        Item(R"("ProductId":"a","Name":"A","Coin":5000,"Price":4.99,"ProductType":"NonConsumable",)"
             R"("ProductItemType":"Bundle","Chests":[{"key":"Gold","value":2},{"key":"gold","value":1}],)"
             R"("CarId":"s_30","InstantBooster":7)"),
        Item(R"("ProductId":"b","ProductType":"subscription","ProductItemType":"Diamond","Diamond":200)"),
        Item(R"("ProductId":"c","ProductType":"Consumable","ProductItemType":"")"),
        Item(R"("ProductId":"d","ProductType":"Consumable","ProductItemType":"NoAd","NoAd":true)"),
        "not json",
        Item(R"("ProductId":"e","ProductType":"Consumable","CarPairs":[{"key":"s_nowhere","value":1}])"),
        Item(R"("ProductId":"f","ProductType":"Consumable","CarId":"s_nowhere")"),
    });
    const auto& packs = AppPurchaseController::ShopPacks;
    ASSERT_EQ(packs.size(), 4u) << "the unreadable item and the packs of unknown cars are left out";

    const Pack& a = packs[0];
    EXPECT_EQ(a.packName, "A");
    EXPECT_EQ(a.coinAmount, 5000);
    EXPECT_FLOAT_EQ(a.defaultPrice, 4.99f);
    EXPECT_EQ(a.productType, ProductType::NonConsumable);
    EXPECT_EQ(a.ProductItemType, ProductItemType::Bundle);
    // Chest kinds are read in their exact case: "Gold" is found, while "gold" falls back to Bronze
    // and keeps its count of 1.
    EXPECT_EQ(a.chests, (PairList<ChestType, int>{{ChestType::Gold, 2}, {ChestType::Bronze, 1}}));
    // A CarId without an amount means one car.
    EXPECT_EQ(a.carAmount, 1);
    EXPECT_EQ(a.coinPrice, 0) << "the catalog's instant figure puts no coin price on a real-money pack";
    EXPECT_EQ(a.instantBoosterCount, 0);

    // The lower-case "subscription" matches no kind, so pack b becomes a Consumable and the log
    // names it by its id at the end of the message.
    EXPECT_EQ(packs[1].productType, ProductType::Consumable) << "product kinds are read in their own case only";
    EXPECT_TRUE(log.Contains("Product Type Null in Playfab Catalog Json Fileb"));
    EXPECT_EQ(packs[1].ProductItemType, ProductItemType::Diamond);
    EXPECT_EQ(packs[2].ProductItemType, ProductItemType::Diamond) << "an empty item type is a diamond pack";
    EXPECT_EQ(packs[3].ProductItemType, ProductItemType::NoAd);
    EXPECT_TRUE(log.Contains("Shop Pack Exception"));
    EXPECT_TRUE(AppPurchaseController::IsInitiliazed()) << "the packs are ready whatever the store's state";
}

TEST(PackCatalog, KeepsAnOffersItemOnlyWhileItsOfferIsOnTheList)
{
    const auto offers = GameData::GetLimitedTimeOfferScriptsableObject();
    // The list belongs to the shared game data, so it is emptied first. An item marked
    // isLimitedTimeOffer is then dropped for want of an entry.
    offers->OfferDatas.clear();
    const std::string offerItem = Item(R"("ProductId":"weekly","ProductType":"Consumable","isLimitedTimeOffer":true)");
    Load({offerItem});
    EXPECT_TRUE(AppPurchaseController::ShopPacks.empty());

    LimitedTimeOfferData offer;
    // The match is between the offer's _offerID and the item's ProductId, so both have to read
    // "weekly".
    offer._offerID = "weekly";
    offers->OfferDatas.push_back(offer);
    // Loads the same item again, because the offer is looked up while the packs are built.
    Load({offerItem});
    ASSERT_EQ(AppPurchaseController::ShopPacks.size(), 1u);
    ASSERT_TRUE(AppPurchaseController::ShopPacks[0].limitedTimeOfferData);
    EXPECT_EQ(AppPurchaseController::ShopPacks[0].limitedTimeOfferData->_offerID, "weekly");
}

TEST(PackCatalog, OffersACarPackOnlyToThoseItStillSuits)
{
    Load({
        Item(R"("ProductId":"first","ProductType":"NonConsumable","CarPairs":[{"key":"s_14","value":1},)"
             R"({"key":"s_12","value":1}])"),
        Item(R"("ProductId":"second","ProductType":"NonConsumable","CarSecondPack":true,)"
             R"("CarPairs":[{"key":"s_5","value":1},{"key":"s_70","value":1}])"),
    });
    // Asks the controller afresh on each call, since the answer changes with the cars owned and
    // the packs bought.
    const auto offered = [] {
        std::vector<std::string> ids;
        for (const Pack& pack : AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack())
            ids.push_back(pack.packid);
        return ids;
    };
    EXPECT_EQ(offered(), std::vector<std::string>{"first"}) << "a second pack waits until one of its cars is owned";
    // This lookup goes by the loaded packs, not by what is on offer: s_70 is found although its
    // pack is still held back.
    EXPECT_TRUE(AppPurchaseController::AnyCarPackThisId("s_70"));
    EXPECT_FALSE(AppPurchaseController::AnyCarPackThisId("s_30"));

    // One car from each pack: s_5 lets the second pack in, and s_14 shuts the first one out.
    OwnCar("s_5");
    OwnCar("s_14");
    EXPECT_EQ(offered(), std::vector<std::string>{"second"}) << "a first pack goes once any of its cars is owned";
    // s_70 is still missing at this point, so the mark alone is what hides the pack.
    AppPurchaseController::buyedNonConsumables["second"] = true;
    EXPECT_TRUE(offered().empty()) << "nor is a bought pack offered again in this run";
    OwnCar("s_70");
    // With the mark gone, owning both s_5 and s_70 is the one reason left for the pack to stay
    // hidden.
    AppPurchaseController::buyedNonConsumables.clear();
    EXPECT_TRUE(offered().empty()) << "a second pack whose cars are all owned has nothing left to give";

    Load({});
    EXPECT_FALSE(AppPurchaseController::GetVIPPack());
    EXPECT_TRUE(offered().empty());
}

TEST(PackCatalog, PricesComeFromTheStoreOrElseFromTheDefaultInDollars)
{
    // The test does not call Store::Initialize itself, yet one frame after this load the store has
    // its own price for starter_pack.
    Load({Item(R"("ProductId":"starter_pack","Price":4.99,"ProductType":"NonConsumable")"),
          Item(R"("ProductId":"diamonds_20000","Price":100,"ProductType":"Consumable")")});
    // The fallback puts "USD " before the default price and adds no decimals to a whole number:
    // 100 gives "USD 100".
    EXPECT_EQ(AppPurchaseController::GetPriceOfProduct("starter_pack"), "USD 4.99") << "before the store is ready";
    EXPECT_EQ(AppPurchaseController::GetPriceOfProduct("diamonds_20000"), "USD 100");
    RunFrames(1);
    EXPECT_EQ(AppPurchaseController::GetPriceOfProduct("starter_pack"), "$4.99");
    EXPECT_DOUBLE_EQ(AppPurchaseController::GetPriceOfProductWithDouble("starter_pack"), 4.99);
    ServiceHost::SetUp("store", false);
    EXPECT_EQ(AppPurchaseController::GetPriceOfProduct("starter_pack"), "USD 4.99") << "while the store is down";
    // Brings the service up again, so the outage does not reach a later test.
    ServiceHost::SetUp("store", true);
}

} // namespace
