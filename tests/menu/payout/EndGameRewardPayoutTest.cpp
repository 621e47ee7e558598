/*
 * Drives the end-game reward payout from a stored run to the profile balances, with the visual
 * rewards scene standing by for the fly-ins. The fixture saves one sample run before the scene is
 * shown, and a test then starts the view and lets simulated time pass. What was paid is read from
 * PlayerProfile, and what is still owed from the stored record, which has to be empty at the end.
 * Later tests cover a fly-in lock held elsewhere, a repeated notice and the piggy bank flags.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiFixture.h"
#include "menu/payout/EndGameRewardMessageEventView.h"
#include "race_ui/league/result/GemRewardsPop.h"

namespace {

// Holds an entry of every kind the tests follow. The two missile_01 entries are separate on
// purpose and add up to 2 + 1 = 3 uses, while "unknown" stands for a booster that has to leave the
// record without stopping the payout.
EndGameRewardData ARun()
{
    EndGameRewardData run;
    run.coinAmount = 700;
    run.diamondAmount = 12;
    run.instantBoosterAmount = 2;
    run.perfectLaunch = 1;
    run.starCount = 2;
    run.boosterGainedAmountsPairs = {{"turbo_1", 3}, {"unknown", 9}};
    run.carGainedAmountsPairs = {{"s_4", 2}};
    run.countableBoosterGained = {{"missile_01", 2}, {"missile_01", 1}};
    return run;
}

class Payout : public UiFixture {
protected:
    void SetUp() override
    {
        PlayerProfile::SaveEndGameRewardDataWithNoEvent(ARun());
        // Read before anything is paid, because missile uses are compared as a gain over this
        // start and not as a fixed total.
        missileUses = PlayerProfile::GetPlayerAbilityData("missile_01")->remainingAmount;
        Show(R"(<Object use="Rewards/VisualRewards"/>)");
        manager = VisualRewardsManager::Instance();
    }

    // The returned reference turns false once the view is destroyed, which is how the tests see
    // that the notice has passed on.
    Ref<EndGameRewardMessageEventView> StartPayout()
    {
        const auto view = Instantiate<EndGameRewardMessageEventView>(EndGameRewardMessageEventView::Path);
        view->SetActive(true);
        return view;
    }

    // Coins, diamonds, stars and cards are compared with exact totals, so the profile must start
    // with none of them.
    void ExpectAllPaid() const
    {
        EXPECT_EQ(PlayerProfile::Coin(), 700);
        EXPECT_EQ(PlayerProfile::Diamond(), 12);
        EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 2);
        EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 1);
        EXPECT_EQ(PlayerProfile::Star(), 2);
        EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->abilityCollected, 3);
        EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("missile_01")->remainingAmount, missileUses + 3);
        EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_4")->carCollectedAmount, 2);
        EXPECT_FALSE(PlayerProfile::HaveReward(PlayerProfile::GetEndGameRewardData())) << "the record is gone";
    }

    Ref<VisualRewardsManager> manager;
    int missileUses = 0;
};

} // namespace

TEST_F(Payout, PaysEachKindAsItLandsAndStrikesItFromTheStoredRecord)
{
    std::vector<std::string> storedAtEachLanding;
    for (auto* done : {&manager->onCoinIncrementDone, &manager->onDiamondIncrementDone, &manager->onStarIncrementDone,
                       &manager->onBoosterCardIncrementDone, &manager->onCarCardIncrementDone,
                       &manager->onInstantCardIncrementDone, &manager->onPerfectCardIncrementDone})
        done->Add(manager, [&storedAtEachLanding] {
            // Reads the record back at the moment of landing, so each string shows whether that
            // reward was struck before or after its flight. "0 12 2/2/1 2" means no coins left, 12
            // diamonds, two countable, two booster and one car entry, and two stars.
            const EndGameRewardData stored = PlayerProfile::GetEndGameRewardData();
            storedAtEachLanding.push_back(fmt::format(
                "{} {} {}/{}/{} {}", stored.coinAmount, stored.diamondAmount, stored.countableBoosterGained.size(),
                stored.boosterGainedAmountsPairs.size(), stored.carGainedAmountsPairs.size(), stored.starCount));
        });
    const auto view = StartPayout();
    RunFrames(1);
    InputFeed::FingerDown({10, 10});
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 2) << "a tap speeds it up";
    RunSeconds(60);
    ExpectAllPaid();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(view) << "it passed on";
    // Coins and diamonds land before they are paid; boosters and cards are paid, then fly; each star lands, then
    // counts.
    EXPECT_EQ(storedAtEachLanding,
              (std::vector<std::string>{"700 12 2/2/1 2", "0 12 2/2/1 2", "0 0 1/2/1 2", "0 0 0/2/1 2", "0 0 0/2/1 2",
                                        "0 0 0/2/1 2", "0 0 0/1/1 2", "0 0 0/0/0 2", "0 0 0/0/0 2", "0 0 0/0/0 1"}));
    EXPECT_EQ(manager->onCoinIncrementDone.Count(), 2) << "the view's handlers went as they fired";
}

TEST_F(Payout, GoesOnWhenTheFlyInsAreHeldByAnother)
{
    // Nothing in the test lowers this flag again, so the payout can finish only by going on after
    // its wait.
    manager->inAnimation = true;
    StartPayout()->busyWait = 0.5f;
    RunSeconds(30);
    ExpectAllPaid();
}

TEST_F(Payout, ASecondNoticeOfThePaidRunPassesAtOnce)
{
    StartPayout();
    RunSeconds(60);
    const int coins = PlayerProfile::Coin();
    const auto again = StartPayout();
    // The full run is handed over again, yet the coins must not move: the emptied stored record
    // decides what is owed, not the data in the notice.
    again->SetEndGameRewardData(ARun());
    RunSeconds(5);
    EXPECT_EQ(PlayerProfile::Coin(), coins);
    EXPECT_FALSE(again);
}

TEST_F(Payout, PaysAClaimedPiggyBankAfterTheDiamondsAndTakesItsGems)
{
    struct Case {
        bool first, all;
        int diamonds, gemsLeft;
    };
    // The first flag turns 120 gems into 2 diamonds, so 150 leaves 30; the second gives 5 diamonds
    // and empties the gems; with neither, only the run's 12 diamonds arrive.
    for (const Case c : {Case{true, false, 12 + 2, 150 - 120}, {false, true, 12 + 5, 0}, {false, false, 12, 150}}) {
        PlayerProfile::SaveEndGameRewardDataWithNoEvent(ARun());
        PlayerProfile::SetDiamond(0);
        PlayerProfile::SetGem(150);
        GemRewardsPop::Play2GemsAnimationOnMainMenu = c.first;
        GemRewardsPop::Play5GemsAnimationOnMainMenu = c.all;
        int diamondFlights = 0;
        manager->onDiamondIncrementDone.Add(manager, [&diamondFlights] { ++diamondFlights; });
        StartPayout();
        RunSeconds(60);
        // The handler refers to a counter local to this pass of the loop, so it must be gone
        // before the next pass begins.
        manager->onDiamondIncrementDone.RemoveAll(manager.Get());
        EXPECT_EQ(PlayerProfile::Diamond(), c.diamonds);
        EXPECT_EQ(PlayerProfile::Gem(), c.gemsLeft);
        EXPECT_EQ(diamondFlights, c.first || c.all ? 2 : 1);
        EXPECT_FALSE(GemRewardsPop::Play2GemsAnimationOnMainMenu || GemRewardsPop::Play5GemsAnimationOnMainMenu);
    }
}

TEST_F(Payout, AClaimedPiggyBankIsPaidWhenTheRunPaidNothingElse)
{
    // An empty record must not end the payout early while a claim is waiting: 130 gems less 120
    // leaves 10, and 2 diamonds arrive.
    PlayerProfile::SaveEndGameRewardDataWithNoEvent(EndGameRewardData{});
    PlayerProfile::SetGem(130);
    GemRewardsPop::Play2GemsAnimationOnMainMenu = true;
    const auto view = StartPayout();
    RunSeconds(20);
    EXPECT_EQ(PlayerProfile::Diamond(), 2);
    EXPECT_EQ(PlayerProfile::Gem(), 10);
    EXPECT_FALSE(view);
}
