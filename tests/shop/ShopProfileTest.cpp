/*
 * Checks when a player is offered the starter pack and when the request to rate the game comes.
 * The tests set stored preferences, the race count and the static pack list, then call ShopProfile
 * and read the outcome from a callback or from the queue in NotifyController::messages. The list,
 * the once-a-run flag and the queue are shared, so steps build on what earlier ones left and their
 * order matters.
 */
#include "shop/ShopProfile.h"

#include "core/profile/PlayerProfile.h"
#include "engine/storage/Preferences.h"
#include "menu/notifications/NotifyController.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

int Offers()
{
    return QueuedCount<ShopCheapoppoutinityMessage>();
}

/// Asks for the offer after the start-up's gathering and answers whether it was queued.
bool Offered()
{
    // Captured by reference and read straight after the call, so the answer has to come before
    // SendStartPackNotify returns.
    bool queued = false;
    ShopProfile::SendStartPackNotify([&queued] { queued = true; }, [] {});
    return queued;
}

void SellTheStarter()
{
    AppPurchaseController::ShopPacks = {{.packid = "starter_pack", .packName = "Starter", .carId = "s_30"}};
}

TEST(ShopProfile, TheStarterOfferComesOnceARunFromTheThirdRaceToAPlayerWithoutItsCar)
{
    EXPECT_FALSE(Offered()) << "no pack is named Starter";
    SellTheStarter();
    // Two races bring no offer and three do, which pins the limit from both sides.
    PlayerProfile::SetRaceCount(2);
    EXPECT_FALSE(Offered());
    PlayerProfile::SetRaceCount(3);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Offers(), 1);
    NotifyController::messages.clear();
    EXPECT_FALSE(Offered()) << "once a run, though the first has gone";
    EXPECT_EQ(Offers(), 0);

    // Clears the once-a-run flag, so the refusal below can only come from the owned car.
    ShopProfile::messageGived = false;
    Preferences::SetString("s_30carId", "s_30");
    Preferences::SetInt("s_30carCollected", 1);
    EXPECT_FALSE(Offered()) << "the player has the starter's car";
}

TEST(ShopProfile, ALostRaceOffersTheStarterAtAnyRaceCountUnlessItWaitsOrItsCarIsOwned)
{
    ShopProfile::ShowStartPack();
    EXPECT_EQ(Offers(), 0) << "no pack is named Starter";
    SellTheStarter();
    // Unlike SendStartPackNotify, ShowStartPack must queue the offer even with this flag set.
    ShopProfile::messageGived = true;
    ShopProfile::ShowStartPack();
    EXPECT_EQ(Offers(), 1) << "whether it was offered before in the run or not";
    ShopProfile::ShowStartPack();
    EXPECT_EQ(Offers(), 1) << "one offer waits already";
    NotifyController::messages.clear();
    Preferences::SetString("s_30carId", "s_30");
    Preferences::SetInt("s_30carCollected", 1);
    ShopProfile::ShowStartPack();
    EXPECT_EQ(Offers(), 0);
}

TEST(ShopProfile, ReadingTheBoughtFlagOfANewPlayerStoresIt)
{
    EXPECT_FALSE(Preferences::HasKey(ShopProfile::IsStarterPackGive));
    EXPECT_FALSE(ShopProfile::StartPackGive());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt(ShopProfile::IsStarterPackGive, -1), 0);
}

TEST(ShopProfile, TheRatingRequestComesFromLevelThreeUntilItHasBeenShown)
{
    const auto asked = [] {
        bool queued = false;
        ShopProfile::SendRateUsPopup([&queued] { queued = true; }, [] {});
        return queued;
    };
    // 100 trophies make level 2 and 250 level 3.
    Preferences::SetInt("streetRegime_1_regime_trophy", 100);
    EXPECT_FALSE(asked()) << "level 2";
    Preferences::SetInt("streetRegime_1_regime_trophy", 250);
    EXPECT_TRUE(asked()) << "level 3";
    Preferences::SetInt("RatePopupShowed", 1);
    EXPECT_FALSE(asked()) << "shown before";
}

} // namespace
