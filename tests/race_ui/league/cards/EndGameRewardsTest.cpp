/*
 * Checks the reward cards after a run by what they book into the pending reward record of
 * PlayerProfile. A test opens the screen at a reward index, waits out the deal, claims cards
 * through the screen's own handlers and compares the record before and after. Ads are played by a
 * presenter that keeps the closing callback, so a test decides when an ad ends and whether it was
 * watched through.
 */
#include "race_ui/league/cards/EndGameRewards.h"
#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerProfile.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/starters/SmartLookStarter.h"
#include "race/flow/GameController.h"
#include "race_ui/league/cards/RewardCardShuffle.h"
#include "rewards/cards/LootVisualView.h"
#include "services/ads/Ads.h"

namespace {

/// How long the deal and the shuffle take before the cards can be opened.
constexpr float Dealt = 7;

class RewardCards : public UiFixture {
protected:
    void SetUp() override
    {
        GameController::haveInternet = true;
        // The assignment stores the callback and its result is tested, so the presenter reports an
        // ad as shown whenever it was given a callback. The ad then stays open until WatchAd calls
        // it.
        Ads::SetPresenter([this](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
        // What the race itself booked as its result settled.
        EndGameRewardData race;
        race.coinAmount = 300;
        PlayerProfile::SaveEndGameRewardDataWithNoEvent(race);
    }

    void Open(int rewardIndex)
    {
        // Written before the screen is shown, so that the screen opens with it. Index 1 writes
        // nothing and relies on no other index being stored.
        if (rewardIndex > 1)
            Preferences::SetInt(EndGameRewards::RewardIndexKey, rewardIndex);
        Show(R"(<Object use="Rewards/EndGameRewards" active="true"/>)");
        screen->GetComponentInChildren<EndGameRewards>()->OnDone.Add(screen, [this] { ++dones; });
        cards = screen->GetComponentInChildren<EndGameRewards>();
        RunSeconds(Dealt);
    }
    // A fatal assertion in a helper leaves only the helper, so the test goes on after a failed
    // wait and may report further failures.
    void AwaitAd()
    {
        ASSERT_TRUE(RunUntil([] { return AdvertisementController::Instance()->IsRewardedVideoAvailable(); }, 2));
    }
    void WatchAd(bool toTheEnd)
    {
        RunFrames(1);
        ASSERT_TRUE(closeAd);
        // Empties the stored callback before calling it. An ad requested from inside the call is
        // therefore kept, and a second WatchAd without a new ad fails on the assertion above.
        std::exchange(closeAd, {})(toTheEnd);
        RunFrames(1);
    }
    static EndGameRewardData Booked() { return PlayerProfile::GetEndGameRewardData(); }
    /// The pending record with the best reward added to the race's own.
    EndGameRewardData WithBest() const
    {
        EndGameRewardData expected;
        expected.coinAmount = 300 + cards->bestReward.coin;
        expected.diamondAmount = cards->bestReward.diamond;
        expected.instantBoosterAmount = cards->bestReward.instantBooster;
        expected.perfectLaunch = cards->bestReward.perfectLaunch;
        // Only gained cards get an entry: a pair with a count of 0 would make the lists differ and
        // the comparison fail.
        if (cards->bestReward.booster.value > 0)
            expected.boosterGainedAmountsPairs.push_back(cards->bestReward.booster);
        if (cards->bestReward.car.value > 0)
            expected.carGainedAmountsPairs.push_back(cards->bestReward.car);
        return expected;
    }

    Ref<EndGameRewards> cards;
    std::function<void(bool)> closeAd;
    int dones = 0;
};

} // namespace

TEST_F(RewardCards, TheFirstScreenGivesTheBestRewardForFreeAndBooksItAtOnce)
{
    Open(1);
    ASSERT_EQ(cards->lootVisualViews.size(), 4u);
    for (const auto& card : cards->lootVisualViews)
        EXPECT_TRUE(card->Back->IsActiveSelf()) << "dealt face down";
    EXPECT_FALSE(Named("CardsDone")->IsActiveSelf());
    cards->OnPressedClaimButton(cards->lootVisualViews[2]);
    EXPECT_TRUE(cards->isFreeRewardGived);
    // Compared before any frame has run since the claim, so the reward must be booked within the
    // press itself and not after the card's animation.
    EXPECT_EQ(Booked(), WithBest());
    EXPECT_TRUE(Named("CardsDone")->IsActiveSelf());
    for (const auto& card : cards->lootVisualViews) {
        EXPECT_FALSE(card->ClaimButtonGO->IsActiveSelf());
        EXPECT_TRUE(card->AdButtonGO->IsActiveSelf());
    }
}

TEST_F(RewardCards, ARunWhosePlacesPaidNothingStillGetsItsCardPaidInTheMenu)
{
    // Replaces the 300 coins from SetUp with an empty record, so any reward found later can only
    // have come from a card.
    PlayerProfile::SaveEndGameRewardDataWithNoEvent(EndGameRewardData{});
    // Counts the queued messages that are pay-outs by their dynamic type; messages of other kinds
    // may be in the queue and are passed over.
    const auto payouts = [] {
        return std::ranges::count_if(NotifyController::messages, [](const NotifyController::Message& message) {
            return dynamic_cast<const EndGameRewardMessageEvent*>(message.get()) != nullptr;
        });
    };
    Open(1);
    EXPECT_EQ(payouts(), 0);
    cards->OnPressedClaimButton(cards->lootVisualViews[0]);
    EXPECT_TRUE(PlayerProfile::HaveReward(Booked()));
    EXPECT_EQ(payouts(), 1);
    AwaitAd();
    cards->OnPressedClaimAd(cards->lootVisualViews[1]);
    WatchAd(true);
    EXPECT_EQ(payouts(), 1) << "one pay-out pays the whole record";
}

TEST_F(RewardCards, TheSecondScreenBringsTheBestOnTheFirstAdCardWhenTheFreeCardMissesIt)
{
    // A free card that misses the best reward, as 95 rolls in 101 do.
    for (int seed = 1; seed < 50; ++seed) {
        Random::Seed(seed);
        Open(2);
        cards->OnPressedClaimButton(cards->lootVisualViews[0]);
        if (!cards->isFreeRewardGived)
            break;
    }
    ASSERT_FALSE(cards->isFreeRewardGived);
    const EndGameRewardData afterFree = Booked();
    AwaitAd();
    cards->OnPressedClaimAd(cards->lootVisualViews[1]);
    // The flag is already set by the press, while the record changes only once the ad has been
    // watched to its end.
    EXPECT_TRUE(cards->isFreeRewardGived);
    EXPECT_EQ(Booked(), afterFree) << "nothing before the ad has paid";
    WatchAd(true);
    EXPECT_TRUE(cards->dontShowRewardedAd);
    EXPECT_NE(Booked(), afterFree);
    // The free card and the card opened by the ad.
    EXPECT_EQ(cards->openedCard, 2);
}

TEST_F(RewardCards, AnAdClosedEarlyGivesNothingAndTheNextCardsAdOnlyItsOwn)
{
    Open(5);
    // Marks the best reward as given beforehand, so the claims below are about the cards' own
    // rewards.
    cards->isFreeRewardGived = true;
    cards->OnPressedClaimButton(cards->lootVisualViews[0]);
    const EndGameRewardData afterFree = Booked();
    AwaitAd();
    cards->OnPressedClaimAd(cards->lootVisualViews[1]);
    WatchAd(false);
    EXPECT_EQ(Booked(), afterFree);
    EXPECT_FALSE(cards->dontShowRewardedAd);

    AwaitAd();
    cards->OnPressedClaimAd(cards->lootVisualViews[2]);
    WatchAd(true);
    const EndGameRewardData afterAd = Booked();
    EXPECT_NE(afterAd, afterFree);
    EXPECT_TRUE(cards->dontShowRewardedAd);
    // No handler may stay registered after the ads: one left over from the ad closed early would
    // answer the next completed ad as well and pay for a card that was not earned.
    EXPECT_EQ(AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Count(), 0);
}

TEST_F(RewardCards, CardsOfOneBoosterAddUpAndCountableBoostersStandApart)
{
    Open(5);
    const auto card = cards->lootVisualViews[3];
    // Creates rewards directly with fixed amounts, bypassing the random draws. The two turbo_1
    // gifts merge into one entry of 2 + 1 = 3, while the missile_01 gifts stay as entries of 2 and
    // 1.
    cards->CreateReward(card, {.booster = {"turbo_1", 2}}, false, false);
    cards->CreateReward(card, {.booster = {"turbo_1", 1}}, false, false);
    cards->CreateReward(card, {.countableBooster = {"missile_01", 2}}, false, false);
    cards->CreateReward(card, {.countableBooster = {"missile_01", 1}}, false, false);
    EXPECT_EQ(Booked().boosterGainedAmountsPairs, (EndGameRewardData::Amounts{{"turbo_1", 3}}));
    EXPECT_EQ(Booked().countableBoosterGained, (EndGameRewardData::Amounts{{"missile_01", 2}, {"missile_01", 1}}));
    EXPECT_EQ(Booked().coinAmount, 300);
}

TEST_F(RewardCards, DoneActsOncePerScreen)
{
    Open(3);
    cards->OnPressedClaimButton(cards->lootVisualViews[0]);
    Tap("CardsDone");
    // A second press after the tap. Acting on both would store 5 in place of 4 and raise OnDone
    // twice.
    cards->PressedDone();
    EXPECT_EQ(Preferences::GetInt(EndGameRewards::RewardIndexKey), 4);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(SmartLookStarter::IsSmartLookRecorded()) << "no session is recorded after the first finished run";
}
