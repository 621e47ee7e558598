/*
 * Checks the popups that follow a race or greet the player in the menu: the piggy bank, the speech
 * bubbles, the half-fee refund, the watch-and-win reminder and the no-ads offer. Most fixtures
 * show a single template and drive its component directly, while the half-fee one loads the whole
 * menu and waits for popups to open there. Money, gems and flags pass through the static
 * PlayerProfile, so tests set it before a popup opens and read the outcome from it afterwards.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/remote/RemoteConfigs.h"
#include "data/rewards/DailyRewardData.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/GetYourBetCoinPopup.h"
#include "online/ads/WatchAndWinReminderPopup.h"
#include "race/flow/GameController.h"
#include "race_ui/league/cards/EndGameRewards.h"
#include "race_ui/league/result/GemRewardsPop.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "rewards/watch/WatchAndWinTab.h"
#include "shop/AppPurchaseController.h"
#include "shop/messages/NoMoreAdPopupView.h"
#include "support/GameScreen.h"
#include "support/LeagueMenu.h"
#include "tutorial/SpechLabel.h"
#include "tutorial/speech/SpechPopup.h"

namespace {

// One row of the fill test: what the bank and the race hold at the start, and what the popup must
// show before and after the claim.
struct Bank {
    int bank;
    int raceGems;
    int filled;
    const char* earned;
    /// The one button that leads on: NextButton, ClaimButton or ClaimAllButton.
    const char* claim;
    /// The bank's count once the claim has drained it.
    int afterClaim;
};

class PiggyBank : public UiFixture {
protected:
    PiggyBank()
    {
        // Levels of 2 and 5, paying 2 and 5 diamonds.
        RemoteConfigs::piggyBankRemoteConfig = {2, 5, 2, 5};
        Show(R"(<Object use="RaceUI/League/Result/GemRewardsPop"/>
                <Object name="Cards" use="Rewards/EndGameRewards"/>)");
        pop = screen->GetComponentInChildren<GemRewardsPop>(Hidden::Include);
        // The two templates are shown side by side and do not know each other, so the link to the
        // reward cards is made by hand.
        pop->endGameRewards = screen->GetComponentInChildren<EndGameRewards>(Hidden::Include);
    }

    Ref<GemRewardsPop> pop;
};

class PiggyBankFills : public PiggyBank, public testing::WithParamInterface<Bank> {};

} // namespace

// The rows follow the levels 2 and 5. 0 + 1 = 1 reaches neither, so only the way on is offered; 1
// + 2 = 3 passes the first, and claiming 2 leaves 1; 4 + 3 = 7 is cut to 5, and claiming it all
// leaves 0.
INSTANTIATE_TEST_SUITE_P(Fills, PiggyBankFills,
                         testing::Values(Bank{0, 1, 1, "x2", "NextButton", 1}, Bank{1, 2, 3, "x2", "ClaimButton", 1},
                                         // What the bank cannot hold is lost.
                                         Bank{4, 3, 5, "x5", "ClaimAllButton", 0}));

TEST_P(PiggyBankFills, CountsTheRaceInAfterASecondAndOffersWhatTheFillAllows)
{
    const Bank bank = GetParam();
    PlayerProfile::SetGem(bank.bank);
    PlayerProfile::SetGemCurrentRace(bank.raceGems);
    int leftWith = 0;
    // With an end action set, leaving the popup calls it; the test without one covers the way to
    // the reward cards.
    pop->EndActionOfGemPopup = [&] { ++leftWith; };
    pop->SetActive(true);
    RunSeconds(0.9f);
    EXPECT_EQ(PlayerProfile::Gem(), bank.bank) << "the bank shows as it was first";
    // This makes 2.5 seconds in all, enough for the race's gems to be counted in and the buttons
    // to appear.
    RunSeconds(1.6f);
    EXPECT_EQ(PlayerProfile::Gem(), bank.filled);
    // The race's gems are moved and not copied; left in place, they could be counted into the bank
    // a second time.
    EXPECT_EQ(PlayerProfile::GemCurrentRace(), 0);
    EXPECT_EQ(pop->EarnedGemText->Text(), bank.earned);
    EXPECT_EQ(pop->TotalGemText->Text(), std::to_string(bank.filled));
    for (const char* button : {"NextButton", "ClaimButton", "ClaimAllButton"})
        EXPECT_EQ(GameScreen::Shows(button), std::string_view(button) == bank.claim) << button;
    // Skipping is offered only beside the partial claim, where the player may prefer to go on
    // filling the bank.
    EXPECT_EQ(GameScreen::Shows("SkipButton"), std::string_view(bank.claim) == "ClaimButton");

    if (std::string_view(bank.claim) != "NextButton") {
        GameScreen::Tap(bank.claim);
        RunSeconds(1.5f);
        // The text and the profile part ways here: in the second row the label falls from 3 to 1
        // while the profile still holds 3. The two flags checked below tell the menu which amount
        // was claimed.
        EXPECT_EQ(pop->TotalGemText->Text(), std::to_string(bank.afterClaim));
        EXPECT_EQ(PlayerProfile::Gem(), bank.filled) << "the menu takes the gems out as it pays";
        EXPECT_EQ(GemRewardsPop::Play2GemsAnimationOnMainMenu, std::string_view(bank.claim) == "ClaimButton");
        EXPECT_EQ(GemRewardsPop::Play5GemsAnimationOnMainMenu, std::string_view(bank.claim) == "ClaimAllButton");
        // The run paid nothing else, so the claim queues its own pay-out.
        EXPECT_EQ(std::ranges::count_if(
                      NotifyController::messages,
                      [](const auto& m) { return dynamic_cast<const EndGameRewardMessageEvent*>(m.get()) != nullptr; }),
                  1);
    }
    // In the first row this is the only tap; after a claim, the same button has to have become
    // available.
    GameScreen::Tap("NextButton");
    EXPECT_EQ(leftWith, 1);
    EXPECT_FALSE(pop->IsActiveAndEnabled());
}

TEST_F(PiggyBank, WithoutAnEndActionGoesOnToTheRewardCards)
{
    PlayerProfile::SetGemCurrentRace(1);
    WriteResource("Scenes/IntersitialAdScene.xml", "<Scene/>");
    // Copied before the tap, because the scene may change and take the popup with it, and the
    // check below still needs the cards.
    const Ref<EndGameRewards> cards = pop->endGameRewards;
    pop->SetActive(true);
    RunSeconds(2.5f);
    GameScreen::Tap("NextButton");
    RunFrames(2);
    // The cards open, and for now go straight on to the menu's way.
    EXPECT_TRUE((cards && cards->IsActiveAndEnabled()) || Scenes::ActiveName() == "IntersitialAdScene");
}

class SpeechPopup : public UiFixture {
protected:
    SpeechPopup()
    {
        Show(R"(<Object use="RaceUI/League/Result/EliminationResult"/>)");
        // The speech popup sits inside this result screen, so its parent has to be active before
        // it can run.
        Named("EliminationResult")->SetActive(true);
        popup = screen->GetComponentInChildren<SpechPopup>(Hidden::Include);
        popup->OnSpechCompleted.Add(screen, [this] { ++completed; });
        for (const char* line : {"First line.", "Second line.", "Third line."})
            lines.push_back({.speech = line, .timeToWait = 2});
    }

    // Counts only lines whose text has finished appearing; a label that is gone or still being
    // written is left out.
    size_t Bubbles() const
    {
        return std::ranges::count_if(
            popup->allSpechLabels, [](const Ref<SpechLabel>& label) { return label && label->textAnimationCompleted; });
    }

    Ref<SpechPopup> popup;
    std::vector<SpechData> lines;
    int completed = 0;
};

TEST_F(SpeechPopup, ShowsALineAboutEverySecondAndWaitsForATapOnlyOnceTheHintIsUp)
{
    // The lines are handed over before activation, which is what starts the speech.
    popup->SetSpechPopup(lines);
    popup->SetActive(true);
    // Added up, the samples fall at 0.2, 1.2, 2.3 and 3.7 seconds: one line, two, three without
    // the hint, and then the hint.
    RunSeconds(0.2f);
    EXPECT_EQ(Bubbles(), 1u);
    popup->OnPressed();
    EXPECT_EQ(completed, 0) << "a tap before the hint does nothing";
    RunSeconds(1.0f);
    EXPECT_EQ(Bubbles(), 2u);
    RunSeconds(1.1f);
    EXPECT_EQ(Bubbles(), 3u);
    EXPECT_FALSE(popup->tapToContinue->IsActiveSelf());
    RunSeconds(1.4f);
    EXPECT_TRUE(popup->tapToContinue->IsActiveSelf());
    EXPECT_EQ(popup->allSpechLabels.back()->spech->Text(), "Third line.");
    popup->OnPressed();
    EXPECT_EQ(completed, 1);

    popup->SetActive(false);
    RunFrames(1);
    // Closing drops the old bubbles, so the next speech does not start among them.
    EXPECT_TRUE(popup->allSpechLabels.empty());
}

TEST_F(SpeechPopup, RunsInRealTimeAndCanEndByItself)
{
    popup->SetSpechPopup(lines);
    popup->noNeedTapToContinueText = true;
    // With game time stopped, the lines can only advance on real time.
    Time::SetScale(0);
    popup->SetActive(true);
    RunSeconds(4);
    EXPECT_EQ(Bubbles(), 3u);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(popup->tapToContinue->IsActiveSelf());
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetScale(1);
}

// Loads the real menu for a returning player, since these popups are opened by the menu itself and
// not by the test.
class HalfFee : public testing::Test, protected GameScreen {
protected:
    HalfFee()
    {
        AsAReturningPlayer();
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
    }
};

TEST_F(HalfFee, IsUsedUpWhenShownAndPaysOnlyAfterItsAdvert)
{
    GameController::haveInternet = true;
    PlayerProfile::SetOfferHalfCoinOfBetAmount(100);
    ASSERT_TRUE(RunUntil([] { return Shows("GetHalfFee"); }, 10));
    // The stored offer is cleared on showing, before anything is paid, so the same refund cannot
    // come up again.
    EXPECT_EQ(PlayerProfile::OfferHalfCoinOfBetAmount(), 0);
    const int coins = PlayerProfile::Coin();
    ASSERT_TRUE(RunUntil([] { return AdvertisementController::Instance()->IsRewardedVideoAvailable(); }, 5));
    Tap("GetHalfFee");
    // Waits for exactly 100 more coins, so neither the tap alone nor a different amount satisfies
    // it.
    ASSERT_TRUE(RunUntil([&] { return PlayerProfile::Coin() == coins + 100; }, 10));
    ASSERT_TRUE(RunUntil([] { return !Shows("GetHalfFee"); }, 5));

    // Its handler went with it: a later coin advert pays what it says, not the refund again.
    AdvertisementController& ads = *AdvertisementController::Instance();
    EXPECT_EQ(ads.CoinRewardSuccesfullEvent.Count(), 0);
}

TEST_F(HalfFee, WithoutAnAdvertSaysSoAndLeavesNoHandler)
{
    GameController::haveInternet = false;
    PlayerProfile::SetOfferHalfCoinOfBetAmount(60);
    ASSERT_TRUE(RunUntil([] { return Shows("GetHalfFee"); }, 10));
    Tap("GetHalfFee");
    // Without internet the tap leads to the no-ad message, which takes the place of the offer.
    ASSERT_TRUE(RunUntil([] { return Shows("NoAdOk"); }, 5));
    EXPECT_FALSE(Shows("GetHalfFee"));
    EXPECT_EQ(AdvertisementController::Instance()->CoinRewardSuccesfullEvent.Count(), 0);
}

TEST_F(HalfFee, TheWatchAndWinReminderHandsStraightOverToTheRow)
{
    // A precondition of the reminder: there has to be one reward for each of its slots.
    ASSERT_EQ(WatchAndWinProfile::GetDailyRewards(true).dailyRewardDatas.size(), WatchAndWinReminderPopup::SlotCount);
    NotifyController::Append<WatchAndProfileRemiderMessageEvent>();
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<WatchAndWinTab>()); }, 5));
    // Hidden objects are searched as well, so a reminder that was merely switched off would still
    // be found.
    EXPECT_FALSE(Scenes::Find<WatchAndWinReminderPopup>(Hidden::Include));
}

class NoMoreAds : public UiFixture {
protected:
    NoMoreAds()
    {
        // The store's list holds just this one pack, which gives the popup something to offer and
        // to buy.
        AppPurchaseController::ShopPacks = {{.packid = "noads", .ProductItemType = ProductItemType::NoAd}};
        Show(R"(<Object use="Popups/NotifyPopups/NoMoreAdsPopUp"/>)");
        offer = screen->GetComponentInChildren<NoMoreAdPopupView>(Hidden::Include);
        // The listener is tied to the screen and not to the popup, so it goes on counting after
        // the popup has closed.
        offer->Cancelled.Add(screen, [this] { ++cancelled; });
        offer->SetActive(true);
        RunFrames(1);
    }

    Ref<NoMoreAdPopupView> offer;
    int cancelled = 0;
};

TEST_F(NoMoreAds, AFailedPurchaseClosesItAndLeavesNothingListeningToTheStore)
{
    // Showing the offer is enough to record it as shown; nothing has been pressed yet.
    EXPECT_TRUE(PlayerProfile::ShowedBuyNoMoreAdPopup());
    int othersTold = 0;
    AppPurchaseController::PurchaseFailed.Add([&] { ++othersTold; });
    offer->OnPressedBuy();
    // The store answers on its own time: the pack is not among its products.
    ASSERT_TRUE(RunUntil([&] { return cancelled > 0; }, 5));
    RunFrames(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(offer);
    EXPECT_FALSE(PlayerProfile::NOADS());
    // Another listener of the store is kept, and a later answer reaches no closed popup.
    AppPurchaseController::PurchaseFailed.SafeInvoke();
    // A success announced after the popup has closed must not switch the ads off, as the last
    // check confirms.
    AppPurchaseController::AdPurchaseSuccesfull.SafeInvoke();
    // One call came from the failed purchase and one from the invocation above, so closing the
    // popup removed its own listener and no other.
    EXPECT_EQ(othersTold, 2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(PlayerProfile::NOADS());
}
