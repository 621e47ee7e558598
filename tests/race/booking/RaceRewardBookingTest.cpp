/*
 * Settles a finished run through RaceRewardBooking::GiveRewards and checks what that leaves in the
 * caller's reward, the player profile, the league results and the message queue. The fixture
 * builds the run by hand and publishes it through the static RaceSettings, so no race has to be
 * driven. Each test sets the player's place and counters first, books, and then reads the results.
 * A table of finishes covers the places, with separate tests for the tutorial, a tiny fee and
 * repeated bookings.
 */
#include "race/booking/RaceRewardBooking.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/notifications/ShopMessages.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

// Gives 0 both for a league without a stored state and for one without a first place, so a
// difference taken before and after a booking also works for a league never won.
int FirstPlaces(const std::string& leagueId)
{
    for (const LeaguePlayerState& state : LeaguesProfile::GetAllLeaguePlayerState())
        for (const auto& [place, times] : state.winResult)
            if (state.leagueId == leagueId && place == 1)
                return times;
    return 0;
}

/// The end of a three-race run in the first league, whose fee is 200 and whose places pay 600, 400, 280, 160, 0, 0.
class Booking : public testing::Test {
protected:
    void SetUp() override
    {
        league = GameData::GetLeagues()->NormalLeagues().front();
        RaceSettings::selectedRegime = WorldLoading::streetRegime();
        RaceSettings::selectedLeague = league;
        run = std::make_shared<RaceInfo>();
        const auto track = league->leagueTracks.front();
        // The same track three times over, to match the two race counts of 3 set below.
        run->tracks = {{track, 1}, {track, 1}, {track, 1}};
        run->playerRace = std::make_shared<Racer>();
        run->selectedGainAmount = league->gainAmounts;
        run->completedRaceCount = run->targetRaceCount = 3;
        // The run is shared, not handed over: a test may still change Player() after this, and the
        // tutorial test reads back the place that the booking wrote there.
        RaceSettings::selectedLootInfo = run;
    }

    // The level is reached by saving the trophies it needs, then read back as a check. A failed
    // ASSERT here leaves only this helper, and the calling test runs on.
    void SetStreetLevel(int level)
    {
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(level));
        ASSERT_EQ(RegimeProfile::PlayerLevel(), level);
    }

    Racer& Player() { return *run->playerRace; }

    std::shared_ptr<LeagueData> league;
    std::shared_ptr<RaceInfo> run;
};

struct Finish {
    int place;
    int streetLevel;
    int perfectLaunches;
    int instantBoosters;
    int comboCoins;
    // The place's gain plus the combo coins, without what the reward held before: first place with
    // 48 combo coins books 600 + 48 = 648.
    int bookedCoins;
    bool instantOffer;
    bool halfFeeOffer;
};

class BookedFinish : public Booking, public testing::WithParamInterface<Finish> {};

} // namespace

// The second row has no boosters at level 3 yet gets no shop offer, because second place is on the
// podium. The fifth-place row has none either, but at level 2 it gets the half-fee offer instead.
INSTANTIATE_TEST_SUITE_P(
    Places, BookedFinish,
    testing::Values(Finish{1, 1, 0, 0, 48, 648, false, false}, Finish{2, 3, 0, 0, 0, 400, false, false},
                    // Below the podium at level 3, short of either stock: the shop's offer.
                    Finish{4, 3, 1, 0, 0, 160, true, false}, Finish{4, 3, 0, 1, 0, 160, true, false},
                    Finish{4, 3, 1, 1, 0, 160, false, false}, Finish{5, 2, 0, 0, 0, 0, false, true},
                    // Combo coins alone keep the fee's refund away.
                    Finish{6, 1, 0, 0, 16, 16, false, false}));

// Booking must add to the reward passed in, not replace it: the first row starts with 50 coins and
// ends with 698, while the 3 diamonds stay.
TEST_P(BookedFinish, BooksCoinsStarsAndXpAndQueuesTheOffersThePlaceEarns)
{
    const Finish finish = GetParam();
    SetStreetLevel(finish.streetLevel);
    PlayerProfile::SetPerfectLaunchBoosterCount(finish.perfectLaunches);
    PlayerProfile::SetInstantBoosterCount(finish.instantBoosters);
    Player().resultPoll = finish.place;
    Player().starCount = 2;
    Player().coinCross = finish.comboCoins;
    NotifyController::Append<LevelXpMessage>(GameData::StreetRegimeId, 7);
    // What a reward card gave before the run was settled.
    EndGameRewardData rewards{.coinAmount = 50, .diamondAmount = 3};
    // Reaching a level counts as wins in the leagues below it.
    const int firstPlacesBefore = FirstPlaces(league->leagueId);

    RaceRewardBooking::GiveRewards(rewards);

    EXPECT_EQ(rewards.coinAmount, 50 + finish.bookedCoins);
    EXPECT_EQ(rewards.diamondAmount, 3);
    EXPECT_EQ(rewards.starCount, 2);
    // The profile keeps the whole reward, with the 50 coins and 3 diamonds from before the
    // booking.
    EXPECT_EQ(PlayerProfile::GetEndGameRewardData(), rewards);
    EXPECT_EQ(QueuedCount<EndGameRewardMessageEvent>(), 1);
    // The net gain takes the fee off and leaves out the earlier 50 coins: first place gives 648 -
    // 200 = 448, fifth place gives -200.
    EXPECT_EQ(PlayerProfile::RealGainAmountLastRace(), finish.bookedCoins - league->leagueFee);
    EXPECT_EQ(PlayerProfile::LastPlayedRegimeId(), GameData::StreetRegimeId);
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 3);

    // The expected XP comes from the run's own calculation, so this checks that the result is
    // stored, not that the formula is right.
    const int xp = run->GetRaceXp(Player(), finish.place, league->LeagueLevel);
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, xp);
    ASSERT_EQ(QueuedCount<LevelXpMessage>(), 1) << "the waiting XP message gives way to the new one";
    EXPECT_TRUE(LevelXpMessage::adFirst);

    // The flag converts to 0 or 1, so a row without an offer also proves that none was queued.
    EXPECT_EQ(QueuedCount<ShopInstantBoosterMessageEvent>(), finish.instantOffer);
    EXPECT_EQ(PlayerProfile::OfferHalfCoinOfBetAmount(), finish.halfFeeOffer ? league->leagueFee / 2 : 0);
    EXPECT_EQ(QueuedCount<GetHalfOfBetCoinAmountMessage>(), finish.halfFeeOffer);
    EXPECT_EQ(FirstPlaces(league->leagueId) - firstPlacesBefore, finish.place == 1 ? 1 : 0);
    // Holds for every row, down to sixth place: completing the league does not depend on winning
    // it.
    EXPECT_EQ(Leagues::GetLastCompletedLeagueName(), league->leagueId);
}

TEST_F(Booking, TheTutorialRaceGivesBoostersAndThreeStarsForAWinWithoutXp)
{
    RaceSettings::SetIsTutorial(true);
    // Fourth place on purpose: the booking has to turn it into a first, which then pays the first
    // gain of 600.
    Player().resultPoll = 4;
    EndGameRewardData rewards;

    RaceRewardBooking::GiveRewards(rewards);

    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 3);
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 3);
    EXPECT_TRUE(PlayerProfile::IsGameTutorialCompleted());
    EXPECT_EQ(Player().resultPoll, 1);
    EXPECT_EQ(rewards.starCount, 3);
    EXPECT_EQ(rewards.coinAmount, league->gainAmounts.front() + Player().coinCross);
    EXPECT_EQ(QueuedCount<LevelXpMessage>(), 0);
    // The run's completed count is 3, yet a tutorial must not carry it into the profile.
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 0);
    EXPECT_EQ(QueuedCount<ShopInstantBoosterMessageEvent>(), 0);
}

TEST_F(Booking, AFeeTooSmallToHalveOffersNoRefund)
{
    // Works on a copy, so that the fee of 1 does not change the league object the fixture took
    // from the game data.
    auto cheap = std::make_shared<LeagueData>(*league);
    // Half of 1 rounds down to 0 in whole coins, which leaves nothing to offer.
    cheap->leagueFee = 1;
    RaceSettings::selectedLeague = cheap;
    // Sixth place pays 0 and there are no combo coins, so the reward stays empty.
    Player().resultPoll = 6;
    Player().coinCross = 0;
    EndGameRewardData rewards;

    RaceRewardBooking::GiveRewards(rewards);

    EXPECT_EQ(PlayerProfile::OfferHalfCoinOfBetAmount(), 0);
    EXPECT_EQ(QueuedCount<GetHalfOfBetCoinAmountMessage>(), 0);
    EXPECT_EQ(QueuedCount<EndGameRewardMessageEvent>(), 0) << "a run that earned nothing leaves nothing to pay";
}

TEST_F(Booking, QueuesTheWelcomeChestOnceAndNotWhileOneIsOnItsWay)
{
    Player().resultPoll = 2;
    EndGameRewardData rewards;
    RaceRewardBooking::GiveRewards(rewards);
    RaceRewardBooking::GiveRewards(rewards);
    EXPECT_EQ(QueuedCount<WelcomeChestMessageEvent>(), 1);
    // With the flag cleared, only the chest message still waiting in the queue can hold back a
    // second one.
    RegimeSelect::welcomeMessageAdded = false;
    RaceRewardBooking::GiveRewards(rewards);
    EXPECT_EQ(QueuedCount<WelcomeChestMessageEvent>(), 1);
    // The chest has to stand at the head of the queue, ahead of the reward message that second
    // place also earns.
    EXPECT_TRUE(dynamic_cast<WelcomeChestMessageEvent*>(&*NotifyController::messages.front()));
}
