/*
 * Follows a finished tournament from its result to the paid prize, and checks the popups and the
 * screen around it. Finished puts one tournament and a result into the shared controller; the
 * popup reads them when activated, and a claim pays into the player profile, the chest list and
 * the notification queue. Because these are shared, a test sets the result before it activates a
 * popup, and clears the queue before it looks at message order. The notice test runs the same
 * claim through the menu's own notification flow.
 */
#include "menu/tournament/TournamentPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/frame/MenuController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/tournament/PrizeRibbon.h"
#include "menu/tournament/TournamentLeaderboard.h"
#include "menu/tournament/TournamentMessageEventRibbon.h"
#include "menu/tournament/TournamentNoticePopups.h"
#include "menu/tournament/TournamentScreen.h"
#include "online/SignIn.h"
#include "rewards/chests/LootProfile.h"

namespace {

using Controller = PlayfabTournamentsController;

/// A finished tournament of three prizes whose result waits to be claimed.
Ref<Controller> Finished(TournamentResult won)
{
    // This is the shared instance, not a new one, so what is written here is what every popup
    // created afterwards sees.
    const auto tournament = Controller::Instance();
    // The list is replaced by exactly one tournament. Its prizes stand in rank order: 300 coins,
    // 200 coins, then one silver chest, which the rank test relies on.
    tournament->currentApplicapleTournaments = {*Json::Parse<TournametData>(
        R"({"TournamentLeaderboardName":"Day","Prizes":{"CurrentPrizes":[{"coinAmount":300},{"coinAmount":200},)"
        R"({"lootAmount":1,"lootType":"Silver"}]}})")};
    tournament->TournamentControllerInitiliazed = true;
    tournament->TournamentNew = false;
    tournament->TournamentResult = won;
    return tournament;
}

TEST(TournamentPopup, CountsDownInHoursOfTheDayMinutesAndSeconds)
{
    // 5430 is 3600 + 30 * 60 + 30. 90000 is 25 hours, and the whole day is dropped, leaving 1H.
    // Numbers are not padded with zeros.
    for (const auto& [seconds, shown] : {std::pair{5430, "1H:30M:30S"}, {90000, "1H:0M:0S"}, {59, "0H:0M:59S"}})
        EXPECT_EQ(TournamentPopupBase::CountdownText(seconds), shown);
}

TEST(TournamentPopup, ClosesAtOnceBeforeTheTournamentIsReadAndJoinsNothing)
{
    const auto popup = Instantiate<TournamentPopup>("Menu/Tournament/TournamentPopup");
    int closed = 0;
    // The counter proves that closing is announced once, not merely that the popup is hidden.
    popup->OnClosed.Add([&] { ++closed; });
    popup->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Preferences::HasKey("CurrentTournamentVersion"));
}

TEST(TournamentPopup, AClaimPaysTheWonPrizeOnceWithItsMessagesCoinsFirst)
{
    SignIn();
    // Starting from 10 coins and 1 diamond shows that a prize is added to the balance: 10 + 1000
    // and 1 + 50.
    PlayerProfile::SetCoin(10);
    PlayerProfile::SetDiamond(1);
    Finished({.coinAmount = 1000, .lootAmount = 2, .lootType = "Gold", .diamondAmount = 50});
    const auto popup = Instantiate<TournamentPopup>("Menu/Tournament/TournamentPopup");
    popup->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(popup->claimButton->GetObject()->IsActiveSelf());
    EXPECT_EQ(popup->ShopPackCoin->Text(), "1000");

    // The queue is emptied so that the claim's first message has index 0.
    NotifyController::messages.clear();
    // The second press stands for a double tap. It must pay nothing, so the balance ends at 1010
    // and not 2010.
    popup->OnPressedClaimButton();
    popup->OnPressedClaimButton();
    EXPECT_EQ(PlayerProfile::Coin(), 1010);
    EXPECT_EQ(PlayerProfile::Diamond(), 51);
    const auto chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 2u);
    for (const LootData& chest : chests)
        EXPECT_EQ(std::tie(chest.ChestType, chest.rewardType, chest.noDoubleWithAd),
                  std::tuple(ChestType::Gold, "TOURNAMENT", true));
    // One message for the coins, one for the diamonds and one for each of the two chests make
    // four; more may follow.
    ASSERT_GE(NotifyController::messages.size(), 4u);
    // The cast gives null for a message of another type, so the assertion below checks both kind
    // and order before the amounts are read.
    const auto gift = [](std::size_t index) {
        return std::dynamic_pointer_cast<CollectableGiftMessageEvent>(NotifyController::messages.at(index));
    };
    ASSERT_TRUE(gift(0) && gift(1));
    EXPECT_EQ(gift(0)->coinAmount, 1000);
    EXPECT_EQ(gift(1)->diamondAmount, 50);
    // Shown again, it offers nothing more.
    popup->Init();
    EXPECT_FALSE(popup->claimButton->GetObject()->IsActiveSelf());
}

TEST(TournamentPopup, TheNoticesCopyClaimsQuietlyAndComesBackAfterTheGiftsWithNothingToClaim)
{
    SignIn();
    // These values are stored before the scene loads, so the menu starts with them in place.
    Preferences::SetInt("isFramteRateMessageShow", 1);
    Preferences::SetString("IsFirstOpenGame", "No");
    Preferences::SetString("s_14carId", "s_14");
    Preferences::SetInt("s_14carCollected", 1);
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    const auto menu = MenuController::Instance();
    // Whatever the menu queued or opened on starting is put away, so that the notice is the next
    // thing shown.
    NotifyController::messages.clear();
    menu->notifyPopup->CloseLoudly();
    PlayerProfile::SetCoin(10);
    Finished({.coinAmount = 1000, .lootAmount = 1, .lootType = "Gold", .diamondAmount = 50});

    auto notice = std::make_shared<ShowTournamentPopupMessageEvent>();
    NotifyController::PlayerProfileEventListener(notice, true);
    RunFrames(2);
    // Tells the copy made for the notice from the menu's own popup by its addOpenTournamentPopup
    // flag, and takes it only while it is visible. With none showing, it returns an empty Ref.
    const auto copyOf = [] {
        for (const auto& popup : Scenes::FindAll<TournamentPopup>())
            if (popup->addOpenTournamentPopup && popup->GetObject()->IsActiveInHierarchy())
                return popup;
        return Ref<TournamentPopup>();
    };
    // This Ref does not keep the popup alive: once the copy is destroyed it tests false, which is
    // checked after the claim.
    const auto copy = copyOf();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, menu->tournamentPopup);
    ASSERT_TRUE(copy->claimButton->GetObject()->IsActiveSelf());
    // While the copy is up, the notification popup's background is off; it must be on again once
    // the copy has gone.
    EXPECT_FALSE(menu->notifyPopup->IsBackgroundEnabled());

    copy->OnPressedClaimButton();
    EXPECT_EQ(PlayerProfile::Coin(), 1010);
    RunFrames(2);
    // The copy has gone, and the coins, the diamonds and the chest come first, the copy again last.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(menu->notifyPopup->IsBackgroundEnabled());
    ASSERT_FALSE(NotifyController::messages.empty());
    const auto again = std::dynamic_pointer_cast<ShowTournamentPopupMessageEvent>(NotifyController::messages.back());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->closeClaimButton);

    // The gifts are dropped from the queue, leaving the returning notice alone, so the skip goes
    // straight to it.
    NotifyController::messages = {again};
    menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
    RunFrames(2);
    const auto after = copyOf();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->waitForClaim);
    EXPECT_FALSE(after->claimButton->GetObject()->IsActiveSelf());
    // Pressing the hidden button's handler directly must still pay nothing, and the coins stay at
    // 1010.
    after->OnPressedClaimButton();
    EXPECT_EQ(PlayerProfile::Coin(), 1010);
}

TEST(TournamentPopup, NothingWonOffersNoClaimAndClosingJoinsTheNextDay)
{
    SignIn();
    Preferences::SetInt("streetRegime_1ReachedRegimeLevel", 3);
    // A version is stored beforehand so that its removal on closing can be seen.
    Preferences::SetInt("CurrentTournamentVersion", 4);
    // An empty result means nothing was won: the noReward object takes the claim button's place.
    const auto tournament = Finished({});
    const auto popup = Instantiate<TournamentPopup>("Menu/Tournament/TournamentPopup");
    popup->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(popup->claimButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(popup->noReward->GetObject()->IsActiveSelf());
    // Deactivating the popup is what closes it. The stored version is dropped and the controller
    // starts initializing again.
    popup->SetActive(false);
    EXPECT_FALSE(Preferences::HasKey("CurrentTournamentVersion"));
    EXPECT_TRUE(tournament->TournamentInitiliazing);
}

TEST(TournamentScreen, ShowsTheCurrentTournamentAndAWarningGoesWithTheFirstOnesTime)
{
    const auto screen = Instantiate<TournamentScreen>("Menu/Tournament/TournamentScreen");
    screen->SetActive(true);
    screen->TournamentLeaderboard->SetActive(true);
    // With the leaderboard already active, this call ends with it hidden and the current
    // tournament in view.
    screen->ShowTournamentLeaderboard();
    EXPECT_FALSE(screen->TournamentLeaderboard->GetObject()->IsActiveSelf());
    EXPECT_TRUE(screen->CurrentTournamentView->GetObject()->IsActiveSelf());
    screen->CurrentTournamentView->EvaluateButtons();
    EXPECT_TRUE(screen->CurrentTournamentView->joinButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(screen->CurrentTournamentView->raceButton->GetObject()->IsActiveSelf());

    screen->SetWarningText("first");
    RunSeconds(1.5f);
    // The second warning arrives 1.5 s into the first one's time. By 2.1 s both are gone, so the
    // second has been up for only 0.6 s: a new text does not restart the clock.
    screen->SetWarningText("second");
    EXPECT_TRUE(screen->WarningText->GetObject()->IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(screen->WarningText->GetObject()->IsActiveSelf());
}

TEST(TournamentNotices, RankUpdateRanksByItsListAndEndedAndWalletSayWhatTheyShould)
{
    SignIn();
    Finished({});
    const auto notice = Instantiate<TournamentRankUpdateMessageEventPopup>(TournamentRankUpdateMessageEventPopup::Path);
    auto data = std::make_shared<TournamentRankMessageData>();
    // The players hold positions 10, 11 and 12, yet the rows must read 1 to 3: the rank shown is
    // the place in this list.
    for (const int position : {10, 11, 12})
        data->allPlayerLeadearBoardEntry.push_back({"id" + std::to_string(position), "0123456789Rival", 5, position});
    // The last entry becomes the player's own, so the list holds the signed-in player as well as
    // rivals.
    data->allPlayerLeadearBoardEntry.back().PlayFabId = PlayFabLoginController::UniqePlayfabId;
    notice->SetTournamentUpdateMessageEventPopup(data);
    // garbage holds the created rows in list order, so an index into it is also an index into the
    // entries.
    ASSERT_EQ(notice->garbage.size(), 3u);
    const auto row = [&](std::size_t index) {
        return notice->garbage[index]->GetComponent<TournamentMessageEventRibbon>();
    };
    EXPECT_EQ(row(0)->sortPositionText->Text(), "1");
    EXPECT_EQ(row(2)->sortPositionText->Text(), "3");
    // Prizes follow the same ranks: the first row gets the coins, the third the silver chest and
    // no coins.
    EXPECT_TRUE(row(0)->PrizeRibbon->coin->IsActiveSelf());
    EXPECT_TRUE(row(2)->PrizeRibbon->loot->IsActiveSelf());
    EXPECT_FALSE(row(2)->PrizeRibbon->coin->IsActiveSelf());

    const auto ended = Instantiate<TournamentEndedPopup>("Menu/Tournament/TournamentEndedPopup");
    ended->SetTournamentEndedPopup();
    // The two calls word the sentence differently: two spaces before the last word here, and a
    // leading space in the one with an argument. Both are compared exactly.
    EXPECT_EQ(ended->tournamnetEndedMessageText->Text(), "Tournament has been  ended");
    ended->SetTournamentEndedPopup("");
    EXPECT_EQ(ended->tournamnetEndedMessageText->Text(), " Tournament has been ended");

    const auto wallet =
        Instantiate<TournamentSwapDiamondWithCoinPopup>("Menu/Tournament/TournamentSwapDiamondWithCoinPopup");
    PlayerProfile::SetDiamond(0);
    // The choice between shop and swap is made on activation, so the popup is turned off before
    // each change of balance and on again after it.
    wallet->SetActive(true);
    EXPECT_TRUE(wallet->goToShopForDiamond->IsActiveSelf());
    wallet->SetActive(false);
    PlayerProfile::SetDiamond(3);
    wallet->SetActive(true);
    EXPECT_TRUE(wallet->swapuiGameObject->IsActiveSelf());
    // The amount to swap starts at 1, not at the 3 diamonds held.
    EXPECT_EQ(wallet->CurrentDiamond->Text(), "1");
    wallet->SetActive(false);
    // With no tournament left there is nothing to swap for, and the popup turns itself off as soon
    // as it is activated.
    Controller::Instance()->currentApplicapleTournaments.clear();
    wallet->SetActive(true);
    EXPECT_FALSE(wallet->GetObject()->IsActiveSelf());
}

} // namespace
