/*
 * Calls the reporting methods of the analytics controller and compares the recorded events as one
 * ordered list, so an extra or a lost event fails the test as much as a wrong text.
 */
#include "online/analytics/AnalyticController.h"

#include "data/chests/ChestType.h"
#include "services/analytics/Analytics.h"
#include "shop/AppPurchaseController.h"
#include "support/Harness.h"

TEST(AnalyticController, BuildsTheEventTexts)
{
    const auto analytics = AnalyticController::Instance();
    std::vector<std::string> sent;
    Analytics::OnRecorded.Add(analytics, [&](const AnalyticsEvent& event) {
        // An event without a value is written as -1, as the failed level is below.
        sent.push_back(fmt::format("{}={}", event.name, event.value.value_or(-1)));
    });
    // The shop event is sent for products found in this list: of the two like calls below,
    // "starter" is recorded and "unknown" leaves nothing.
    AppPurchaseController::ShopPacks.push_back({"starter"});

    // Each booster gives an event of its own, numbered from 1.
    analytics->UsedBooster("Rookie", {"Turbo", "Slick"});
    analytics->RaceResult("Rookie", 2, 1);
    // The text carries the third argument before the second, "7:5", and leaves out the first.
    analytics->LevelChanged(4, 5, 7);
    // Place 2 is written as SecondPlace, while place 4 records no event at all.
    analytics->AddResultCoin(2, 200);
    analytics->AddResultCoin(4, 50);
    analytics->PurchaseChestWithDiamond(30, ChestType::Gold);
    analytics->GAProgressionEventLevelFail(3, "Street");
    analytics->SendShopGameAnalyticsEvent("USD", "unknown", "Bundle", 199, "Shop", "");
    analytics->SendShopGameAnalyticsEvent("USD", "starter", "Bundle", 199, "Shop", "");
    EXPECT_EQ(sent, (std::vector<std::string>{"Used:Booster1:Turbo=1", "Used:Booster2:Slick=1",
                                              "Race:RookieRace2Result1=1", "Level:Up:7:5=1",
                                              "Source:Coin:Race:SecondPlace=200", "Sink:Diamond:Purchase:Gold=30",
                                              "Fail:3:Street=-1", "USD:Bundle:starter:Shop=199"}));
}
