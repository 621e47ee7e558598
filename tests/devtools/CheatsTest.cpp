/*
 * Checks the developer helpers: the cheat sheet's component called directly, and the top bar's
 * buttons in a loaded menu. Both change the stored player profile, so most checks read
 * PlayerProfile, GameData or Preferences again after a press. Presses in the top bar also queue
 * notices, which are merged by kind. The buttons are offered only while
 * AppPurchaseController::TestVersion is set when the menu is loaded.
 */
#include "devtools/CheatSection.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "shop/AppPurchaseController.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

#include <algorithm>

namespace {

TEST(CheatSection, AddsCurrenciesAndOpensOnlyWhatHasNoCard)
{
    const Ref<CheatSection> cheats = Object::Create("Cheats")->AddComponent<CheatSection>();
    PlayerProfile::SetCoin(100);
    cheats->GiveCoin();
    cheats->GiveCoin();
    // Two gifts of 10000 on top of the 100 set before, so the gift adds to the balance instead of
    // replacing it.
    EXPECT_EQ(PlayerProfile::Coin(), 20100);
    cheats->GiveDiamond();
    EXPECT_EQ(PlayerProfile::Diamond(), 1000);

    auto cars = GameData::AllPlayerCarData();
    // A count other than 1 on the first car shows later whether OpenCars leaves owned cars alone
    // or sets them back to a single card.
    cars.at(0).carCollectedAmount = 7;
    PlayerProfile::SavePlayerCarData(cars.at(0), true);
    auto boosters = GameData::AllPlayerAbilityDatas();
    boosters.at(0).abilityCollected = 4;
    PlayerProfile::SavePlayerAbilityData(boosters.at(0), true);
    cheats->OpenCars();
    cheats->OpenBoosters();
    // The lists are local copies, so they have to be fetched again to see what the cheats saved.
    cars = GameData::AllPlayerCarData();
    EXPECT_EQ(cars.at(0).carCollectedAmount, 7);
    EXPECT_TRUE(std::ranges::all_of(cars, [](const PlayerCarData& car) { return car.carCollectedAmount >= 1; }));
    boosters = GameData::AllPlayerAbilityDatas();
    EXPECT_EQ(boosters.at(0).abilityCollected, 4);
    EXPECT_TRUE(std::ranges::all_of(boosters, [](const PlayerBoosterData& b) { return b.abilityCollected >= 1; }));
}

TEST(CheatSection, SetsTheLevelsTrophiesAndOpensEveryNormalLeague)
{
    const Ref<CheatSection> cheats = Object::Create("Cheats")->AddComponent<CheatSection>();
    RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, 9000);
    cheats->SetLevel();
    EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), CheatSection::LevelTrophies)
        << "higher trophies are lowered too";

    cheats->LeagueMissions();
    // The player state is read afresh for each league, and the conditions are judged by the same
    // call for all, so a league whose conditions LeagueMissions missed is named in the failure.
    for (const auto& league : GameData::GetLeagues()->NormalLeagues())
        EXPECT_TRUE(
            LeaguesProfile::IsConditionCompleted(LeaguesProfile::GetAllLeaguePlayerState(), league->openingConditions))
            << league->leagueId;
    // Met already: nothing more is won.
    const std::string stored = Preferences::GetString(LeaguesProfile::LeagueProfile);
    cheats->LeagueMissions();
    EXPECT_EQ(Preferences::GetString(LeaguesProfile::LeagueProfile), stored);
}

// Starts each test in the menu of a returning player, with the developer buttons enabled and the
// top bar at hand in header.
class TopBarDeveloperButtons : public testing::Test, protected GameScreen {
protected:
    TopBarDeveloperButtons()
    {
        AsAReturningPlayer();
        // Must be set before the scene is loaded, because the menu decides on its developer button
        // from this flag.
        AppPurchaseController::TestVersion = true;
        Scenes::LoadNow("MenuScene");
        // A few frames let the menu start up before its controller is asked for the top bar.
        RunFrames(3);
        header = MenuController::Instance()->topHeader;
    }

    Ref<TopHeader> header;
};

TEST_F(TopBarDeveloperButtons, KeepOneNoticeOfEachKindHoldingTheNewTotal)
{
    // Drops notices queued while the menu loaded, so the counts below cover only the presses made
    // here.
    NotifyController::messages.clear();
    PlayerProfile::SetCoinDouble(true);
    header->OnPressedCoin();
    header->OnPressedCoin();
    const auto coins = Queued<CoinMessage>();
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins.front()->coinAmount, 2000);
    EXPECT_EQ(PlayerProfile::MemoryCoin(), 2000);
    // The doubling set above is used up by the presses.
    EXPECT_FALSE(PlayerProfile::CoinDouble());

    header->OnPressedStar();
    header->OnPressedStar();
    ASSERT_EQ(Queued<StarMessage>().size(), 1u);
    // Two presses leave one notice that holds both stars.
    EXPECT_EQ(Queued<StarMessage>().front()->starMessage, 2);

    header->OnPressedLevelUp();
    header->OnPressedLevelUp();
    const auto xp = Queued<LevelXpMessage>();
    ASSERT_EQ(xp.size(), 1u);
    // Unlike coins and stars, the trophy notice does not add up: after two presses it still holds
    // the value of one.
    EXPECT_EQ(xp.front()->trophyPair.value, header->levelUpValue);
    EXPECT_TRUE(LevelXpMessage::adFirst);
    header->OnPressedLevelDown();
    // Pressing down replaces the waiting notice for going up, as both are of the same kind.
    ASSERT_EQ(Queued<LevelXpMessage>().size(), 1u);
    EXPECT_EQ(Queued<LevelXpMessage>().front()->trophyPair.value, header->levelDownValue);
    EXPECT_EQ(PlayerProfile::LastPlayedRegimeId(), "streetRegime_1");
}

TEST_F(TopBarDeveloperButtons, FullGameFillsEveryCardAndResetEmptiesTheStore)
{
    header->MakeFullGame();
    EXPECT_EQ(PlayerProfile::Coin(), 100000);
    EXPECT_EQ(PlayerProfile::Diamond(), 100000);
    // The cap of a car depends on its rarity, whereas all boosters share one cap.
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        EXPECT_EQ(car.carCollectedAmount, GameData::GetMaximumCollectableAmountOfCarCard(car.playerCarRaretiyValue()));
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        EXPECT_EQ(booster.abilityCollected, GameData::GetBoosterMaximumCollectableCount());

    header->OnPressedReset();
    // Looks for the key itself, since a balance of 0 alone would not tell an emptied store from a
    // stored zero.
    EXPECT_FALSE(Preferences::HasKey("Coin"));
    EXPECT_EQ(PlayerProfile::Coin(), 0);
}

TEST_F(TopBarDeveloperButtons, ShowOnlyOnATestVersion)
{
    EXPECT_TRUE(Shows("DevButton"));
    Tap("DevButton");
    // The sheet needs a frame to open before a button on it can be tapped.
    RunFrames(1);
    Tap("CheatCoins");
    RunFrames(1);
    EXPECT_EQ(PlayerProfile::Coin(), CheatSection::CoinGift);
    // The top bar's own buttons answer from the same sheet.
    Tap("CheatFullGame");
    // The full game sets the balance: after the gift of 10000 it is 100000, not 110000.
    EXPECT_EQ(PlayerProfile::Coin(), 100000);

    AppPurchaseController::TestVersion = false;
    // The flag is changed first and the menu loaded anew, so the check sees a menu built with the
    // flag off.
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    EXPECT_FALSE(Shows("DevButton"));
}

} // namespace
