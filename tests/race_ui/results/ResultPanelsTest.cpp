/*
 * Runs the panels that end or interrupt a race: statistics, time offer, countdown, failure view
 * and boss views. Most tests open a panel, let simulated seconds pass, tap controls by name and
 * then compare labels, the wallet and which buttons can be reached. The wallet and the time scale
 * are static state, so a test sets its starting values before it opens the panel. Pairs of waits
 * such as 2.9 s and 0.2 s bracket a moment: nothing may have happened after the first, and
 * everything must have after the second.
 */
#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/stage_ui/BossMissionViewer.h"
#include "missions/stage_ui/BossProfileViewer.h"
#include "missions/stage_ui/EndStatisticMissionView.h"
#include "online/ServiceHost.h"
#include "online/ads/AdvertisementController.h"
#include "race/stage/CoinCollector.h"
#include "race_ui/GameUiController.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/results/CountdownPanel.h"
#include "race_ui/results/StageFailedView.h"
#include "race_ui/results/StatisticsPanel.h"
#include "race_ui/results/TimeOfferPopup.h"
#include "race_ui/results/ZorvathStageStaticData.h"
#include "services/share/ShareSheet.h"

class ResultPanels : public RaceScreen {
protected:
    void SetUp() override
    {
        AdvertisementController::Instance();
        SetUpStage(3);
    }

    /// With 140 coins collected, and 10 + 35 to come as bonuses.
    void ShowStatistics()
    {
        CoinCollector& coins = *CoinCollector::Instance();
        CoinCollector::SetCoin(1000);
        coins._collectedCoinAmount = 140;
        coins.explodedCarCoin = 10;
        coins.nearMissCoin = 35;
        const auto panel = ui->GetStaticsPanel();
        panel->SetStageEndPanel(std::make_shared<ZorvathStageStaticData>(), true,
                                StatisticsPanel::EndPanelConditionType::LevelCompleted);
        panel->ActivateShareButton();
        panel->SetActive(true);
    }

    static std::string Collected() { return Scenes::FindObject("CollectedCoins")->GetComponent<Label>()->Text(); }
};

TEST_F(ResultPanels, TheBonusIsPaidWhenTheCountEnds)
{
    ShowStatistics();
    RunSeconds(2);
    // Two seconds in, the label has reached the collected coins but the bonuses are still unpaid,
    // and the ways out stay blocked until the count ends.
    EXPECT_EQ(Collected(), "140");
    EXPECT_EQ(CoinCollector::Coin(), 1000);
    EXPECT_FALSE(CanReach("SettingsButton") || CanReach("HomeButton") || CanReach("ContinueStatistics"));

    ASSERT_TRUE(RunUntil([] { return CanReach("ContinueStatistics"); }));
    // 140 + 10 + 35 = 185 on the label, while the wallet goes from 1000 to 1045. The panel pays
    // only the 45 of bonuses; the 140 is shown but not added.
    EXPECT_EQ(Collected(), "185");
    EXPECT_EQ(CoinCollector::Coin(), 1045);
}

TEST_F(ResultPanels, TheWalletOnlyCountsUpAndTheRowsAddUpToTheCoinsWon)
{
    CoinCollector& coins = *CoinCollector::Instance();
    CoinCollector::SetCoin(21'900);
    coins._collectedCoinAmount = 40;
    coins.nearMissCoin = 35;
    // As the stage's end pays the place just before it opens the panel.
    coins.AddCoin(100, true);
    const auto panel = ui->GetStaticsPanel();
    panel->placeCoins = 100;
    panel->SetStageEndPanel(std::make_shared<ZorvathStageStaticData>(), true,
                            StatisticsPanel::EndPanelConditionType::LevelCompleted);
    panel->SetActive(true);

    const Label& wallet = *GameUiController::Instance()->CoinText;
    std::vector<int> shown;
    // The condition doubles as a sampler: it notes the wallet's figure each time it is asked, so a
    // dip during the count would break the sorted order. The commas go first because stoi stops at
    // one and would read "22,035" as 22.
    ASSERT_TRUE(RunUntil([&] {
        std::string digits = wallet.Text();
        std::erase(digits, ',');
        shown.push_back(std::stoi(digits));
        return CanReach("ContinueStatistics");
    }));
    RunSeconds(1);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // The wallet gets 21,900 + 100 + 35 = 22,035, and the rows add up to 40 + 100 + 35 = 175.
    EXPECT_EQ(wallet.Text(), "22,035");
    EXPECT_EQ(Collected(), "175");
    EXPECT_TRUE(Shows("Picked up  40") && Shows("Place prize  100") && Shows("35"));
}

TEST_F(ResultPanels, SkippingPaysTheBonusOnce)
{
    ShowStatistics();
    RunSeconds(1);
    Tap("SkipStatistics");
    // The skip must bring the total at once, with no time run in between. The twelve seconds that
    // follow would let a count still going pay the 45 again.
    EXPECT_EQ(Collected(), "185");
    RunSeconds(12);
    EXPECT_EQ(CoinCollector::Coin(), 1045);
    EXPECT_TRUE(CanReach("ContinueStatistics") && Shows("Near misses") && Shows("35"));
}

TEST_F(ResultPanels, SharingPaysOnceADayCountedFromTheLastShare)
{
    ShowStatistics();
    RunSeconds(12);
    // Taken once the count is over, as the baseline that each share must return to when its
    // effects are gone.
    const int objects = Object::LiveCount();
    // Hours are added to the clock one after the other. The first share pays 500 (1045 to 1545),
    // and the one 23 hours later pays nothing. Two hours on, 25 hours have passed since the paid
    // share, but only 2 since the last one, so again nothing is paid. A gap of 25 hours brings
    // 2045.
    for (const auto& [hoursLater, coins] : {std::pair{0, 1545}, {23, 1545}, {2, 1545}, {25, 2045}}) {
        ServiceHost::AdvanceClock(hoursLater);
        Tap("Share");
        RunSeconds(3);
        EXPECT_EQ(CoinCollector::Coin(), coins) << hoursLater;
        EXPECT_TRUE(CanReach("ContinueStatistics"));
        // The reward and the coins that carried it to the counter have gone.
        EXPECT_FALSE(ShowsText("+500")) << hoursLater;
        EXPECT_EQ(Object::LiveCount(), objects) << hoursLater;
    }
    EXPECT_TRUE(ShareSheet::LastShared().starts_with("I reached level 3 "));
}

TEST_F(ResultPanels, ExtraTimeIsFreeThreeTimesAndThenNeedsAnAd)
{
    // Switched off first, so that the last check can tell whether the offers turned the sound back
    // on.
    SettingsProfile::SetIsGameSoundOpen(false);
    const auto take = [this] {
        // Each listener holds its own share of the string, so it stays valid for as long as the
        // popup keeps them.
        const auto answer = std::make_shared<std::string>();
        const auto popup = ui->GetTimeOfferPopup();
        popup->OnCompletedRewardedAd.Add([answer] { *answer += "taken"; });
        popup->OnPressedNoThanks.Add([answer] { *answer += "declined"; });
        popup->SetActive(true);
        RunSeconds(0.5f);
        Tap("TakeTime");
        RunSeconds(0.5f);
        DestroyNow(popup->GetObject());
        return *answer;
    };
    // This is a counter despite its name. The first take uses the last free offer and moves it
    // from 2 to 3; the second is still granted but leaves it at 3. With the ads off, the third is
    // declined.
    ZorvathsProfile::SetIsFirstRewarded(2);
    EXPECT_EQ(take(), "taken");
    EXPECT_EQ(take(), "taken");
    EXPECT_EQ(ZorvathsProfile::IsFirstRewarded(), 3);
    ServiceHost::SetUp("ads", false);
    EXPECT_EQ(take(), "declined");
    EXPECT_EQ(AudioMixer::Volume("gamesound"), AudioMixer::Silence) << "the player's setting holds";
}

TEST_F(ResultPanels, TheCountdownRunsWhileTheRaceIsFrozenTwiceOver)
{
    Time::SetScale(0.5f);
    // Freezing twice must not make 0 the remembered scale, or the countdown's callback would
    // restore 0 and leave the race frozen instead of returning it to 0.5.
    TimeScaleController::SetTimeScale(0);
    TimeScaleController::SetTimeScale(0);
    const auto countdown = ui->GetCountDownPanel();
    countdown->SetActive(true);
    countdown->StartCounter(&TimeScaleController::SetPreviousTimeScale);
    RunSeconds(2.9f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(CanReach("SettingsButton") || CanReach("HomeButton"));
    RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(CanReach("HomeButton"));
}

TEST_F(ResultPanels, GivingUpNeedsAConfirmation)
{
    int quits = 0;
    const auto view = ui->GetStageFailedView();
    view->pressedQuit.Add([&] { ++quits; });
    view->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("2/2") && !CanReach("DeclineRestart"));
    RunSeconds(1);
    // Declining only asks for confirmation and KeepTrying backs out of it, so none of these taps
    // may count as quitting.
    for (const char* control : {"DeclineRestart", "KeepTrying", "DeclineRestart"})
        Tap(control);
    EXPECT_EQ(quits, 0);
    Tap("GiveUp");
    EXPECT_EQ(quits, 1);
}

TEST_F(ResultPanels, TheBossViewsHandBackOnce)
{
    int handed = 0;
    const auto introduction = Instantiate(ui->BossProfileViewerPrefab, ui->child);
    introduction->OnComplete = [&] { ++handed; };
    introduction->SetActive(true);
    RunSeconds(1.5f);
    // At 1.5 s the key is still ignored and the view stays; a second later the same key closes it.
    // The Ref tests false once its object is gone.
    Press(Key::Return);
    EXPECT_TRUE(introduction && Shows("Yua") && Shows("Sakura") && Shows("Turbo"));
    RunSeconds(1);
    Press(Key::Return);
    EXPECT_FALSE(introduction);

    const auto notice = Instantiate<BossMissionViewer>("Popups/BossMissionViewer", ui->child);
    notice->Init([&] { ++handed; });
    notice->SetActive(true);
    RunSeconds(4.9f);
    // The 1 comes from the introduction alone; the notice adds its own when it closes by itself at
    // about five seconds.
    EXPECT_EQ(handed, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(notice);
}

TEST_F(ResultPanels, AMissionLineGetsItsMarkAndTheCountStillEnds)
{
    ShowStatistics();
    const auto panel = Scenes::Find<StatisticsPanel>();
    const auto line = Instantiate<EndStatisticMissionView>("Game/Results/MissionLine", panel->GetObject());
    panel->SetCheckBox(line, false);
    ASSERT_TRUE(RunUntil([] { return CanReach("ContinueStatistics"); }, 15));
    RunSeconds(0.1f);
    EXPECT_TRUE(line->checkFail->GetObject()->IsActiveSelf() && !line->checkSuccess->GetObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(line->checkFail->GetObject()->LocalScale().x, 1);
}

TEST_F(ResultPanels, ABosssWinIsNotCheered)
{
    using enum StatisticsPanel::EndPanelConditionType;
    // Both passes hand over the same flag, so the condition alone decides whether the cheers show.
    for (const auto condition : {BossWin, BossDefated}) {
        const auto panel = ui->GetStaticsPanel();
        panel->SetStageEndPanel(std::make_shared<ZorvathStageStaticData>(), true, condition);
        panel->SetActive(true);
        EXPECT_EQ(panel->GetObject()->FindDescendant("Cheers")->IsActiveSelf(), condition == BossDefated);
    }
}

TEST_F(ResultPanels, TheOffersOwnCounterTakesThreeRealSeconds)
{
    bool counted = false;
    // With the scale at 0 scaled time stands still, so the counter can finish only on real time.
    Time::SetScale(0);
    const auto popup = ui->GetTimeOfferPopup();
    popup->SetActive(true);
    popup->StartCounter([&] { counted = true; });
    RunSeconds(2.9f);
    EXPECT_FALSE(counted || CanReach("TakeTime") || CanReach("HomeButton") || CanReach("SettingsButton"));
    RunSeconds(0.2f);
    EXPECT_TRUE(counted);
}
