/*
 * Runs the tournament controllers against a hosted backend whose rivals, scores and prizes are
 * seeded, so that each expected place and prize can be worked out by hand. The tests of the daily
 * tournament begin with Start, which signs in, stores the reached level and lets the controller's
 * coroutine run; they then send scores, move the clock or roll the board over. What they check
 * turns on the version saved in Preferences: it decides whether the player joins afresh or is
 * shown the prize of a finished version. The last test needs no backend and checks the prize
 * records alone.
 */
#include "events/tournaments/PlayfabTournamentsController.h"
#include "events/tournaments/PlayfabTimeTournamentController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/base/Json.h"
#include "engine/storage/Preferences.h"
#include "online/SignIn.h"
#include "services/Services.h"
#include "services/backend/Backend.h"
#include "services/clock/IndependentClock.h"

namespace {

using Controller = PlayfabTournamentsController;

/// Three prizes; the seeded players score 90, 60 and 30 in every version, so that the player's place is known.
BackendSeed Seed()
{
    // "Day" has to be spelled the same in both statistic lists, in the title data and in every
    // player's score, since the title data names the board that the controller reads.
    BackendSeed seed{
        .summedStatistics = {"Day"},
        .dailyStatistics = {"Day"},
        .titleData = {{"TournamentData", R"({"TournamentLeaderboardName":"Day","Prizes":{"CurrentPrizes":[)"
                                         R"({"coinAmount":900,"diamoundAmount":9},{"coinAmount":600},)"
                                         R"({"lootAmount":2,"lootType":"Gold"}]}})"}}};
    // Only the first element spells out std::pair; the loop takes its type from there, and the
    // plain brace lists after it convert to it.
    for (const auto& [name, score] :
         {std::pair{"0123456789Ninety", 90}, {"0123456789Sixty", 60}, {"0123456789Thirty", 30}})
        seed.players.push_back({name, "DE", {{"Day", score}}});
    return seed;
}

// The level is stored before the coroutine starts, because the controller stays closed below level
// 3. Five seconds are enough for the backend's answers, so a test that passes 3 gets a tournament
// already joined.
Ref<Controller> Start(int reachedLevel = 3)
{
    Backend::Host({}, &Seed);
    SignIn();
    Preferences::SetInt("streetRegime_1ReachedRegimeLevel", reachedLevel);
    const Ref<Controller> tournament = Controller::Instance();
    tournament->StartInitCoroutine();
    RunSeconds(5);
    return tournament;
}

std::vector<int> Positions(const std::vector<LeaderboardEntry>& entries)
{
    std::vector<int> positions;
    for (const LeaderboardEntry& entry : entries)
        positions.push_back(entry.Position);
    return positions;
}

int SavedVersion()
{
    // Versions count from 0, so -1 can stand for "none saved".
    return Preferences::GetInt("CurrentTournamentVersion", -1);
}

/// Past the reset, its 3 minutes and the trigger's 10 s.
void PastTheFinish(const Ref<Controller>& tournament)
{
    // With 43,380 s left the clock jumps 43,391 s, one second beyond the trigger. The jump alone
    // does not bring the rollover in: the callers let the game run on afterwards, and one of them
    // switches the backend off in between.
    IndependentClock::Advance(TimeSpan::FromSeconds(tournament->GetFinishedTimeTotalSecond() + 11));
}

TEST(Tournament, OpensFromLevelThreeAndAFirstStartJoinsWithNoScore)
{
    const auto tournament = Start(2);
    EXPECT_FALSE(tournament->TournamentControllerInitiliazed);
    // Before any board was read the day has no end, and nothing counts.
    EXPECT_LT(tournament->GetFinishedTimeTotalSecond(), 0);
    EXPECT_EQ(SavedVersion(), -1);

    // The level alone changes nothing until InitTournaments asks again; the same instance, held
    // since Start, then opens.
    Preferences::SetInt("streetRegime_1ReachedRegimeLevel", 3);
    Controller::InitTournaments();
    ASSERT_TRUE(RunUntil([&] { return tournament->TournamentControllerInitiliazed; }, 5));
    EXPECT_TRUE(tournament->TournamentNew);
    EXPECT_EQ(SavedVersion(), 0);
    // Joined with 0, the player is last of four and wins nothing; the clock starts at 12:00 UTC.
    ASSERT_TRUE(tournament->TournamentRankOfPlayer);
    EXPECT_EQ(tournament->TournamentRankOfPlayer->Position, 3);
    EXPECT_EQ(tournament->TournamentRankOfPlayer->StatValue, 0);
    EXPECT_FALSE(tournament->TournamentResult.HasPrize());
    EXPECT_EQ(Positions(tournament->TopTenTournamentLeaderboard), (std::vector{0, 1, 2, 3}));
    // From noon to midnight are 12 hours, and the 3 minutes after the reset are counted in: 43,380
    // s.
    EXPECT_NEAR(tournament->GetFinishedTimeTotalSecond(), 12 * 3600 + 180, 10);

    int updates = 0;
    tournament->TournamentUpdated.Add([&] { ++updates; });
    // 70 falls between the seeded 90 and 60, which makes position 1, counted from 0, and so the
    // second prize of 600 coins.
    tournament->SendScoreToTournament(70);
    ASSERT_TRUE(RunUntil([&] { return updates > 0; }, 10));
    EXPECT_EQ(tournament->TournamentRankOfPlayer->Position, 1);
    EXPECT_EQ(tournament->TournamentResult, (TournamentResult{.coinAmount = 600}));
    EXPECT_EQ(SavedVersion(), 0);

    // The boards are read again every 100 s while the day runs.
    const int before = updates;
    // The extra second carries the run past the first refresh. The next wait of one plain interval
    // then ends past the second, so that each wait holds exactly one update.
    RunSeconds(Controller::RefreshInterval + 1);
    EXPECT_EQ(updates, before + 1);
    RunSeconds(Controller::RefreshInterval);
    EXPECT_EQ(updates, before + 2);
}

TEST(Tournament, AfterTheResetShowsTheWonPrizeUntilTheNextVersionIsJoined)
{
    const auto tournament = Start();
    tournament->SendScoreToTournament(100);
    RunSeconds(5);
    ASSERT_EQ(tournament->TournamentRankOfPlayer->Position, 0);

    PastTheFinish(tournament);
    // Both flags are awaited, since the finished version is recognised before its prize has been
    // read.
    ASSERT_TRUE(RunUntil([&] { return !tournament->TournamentNew && !tournament->TournamentPrizeReading; }, 10));
    EXPECT_TRUE(tournament->TournamentControllerInitiliazed);
    EXPECT_EQ(tournament->TournamentResult, (TournamentResult{.coinAmount = 900, .diamondAmount = 9}));
    // The row is still that of the finished version, with its 100 points, and the saved version
    // stays 0 until the claim.
    EXPECT_EQ(tournament->TournamentRankOfPlayer->StatValue, 100);
    EXPECT_NEAR(tournament->GetFinishedTimeTotalSecond(), -86400, 10);
    EXPECT_EQ(SavedVersion(), 0);
    // A score of the finished version counts for nothing.
    tournament->SendScoreToTournament(50);

    // The claim's steps: the version forgotten, the prize removed, the next version joined.
    Controller::RemoveCurrentTournamentData();
    tournament->RemovePrizeFromCloudPlayer();
    Controller::InitTournaments();
    ASSERT_TRUE(RunUntil([&] { return tournament->TournamentNew; }, 10));
    // The new row at 0 shows that neither the old 100 nor the late 50 went over into version 1.
    EXPECT_EQ(SavedVersion(), 1);
    EXPECT_EQ(tournament->TournamentRankOfPlayer->StatValue, 0);
    // Starts as true, so that an answer that never comes fails the test instead of passing for a
    // removed prize.
    bool prizeLeft = true;
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {"*P"},
                         {.succeeded = [&](const DataRecords& records) { prizeLeft = records.contains("*P"); }});
    RunFrames(2);
    EXPECT_FALSE(prizeLeft);
}

TEST(Tournament, ARolloverThatCannotBeReadKeepsThePrizeForTheNextStart)
{
    const auto tournament = Start();
    // 65 beats only 60 and 30, so the prize at stake is the second one, 600 coins.
    tournament->SendScoreToTournament(65);
    RunSeconds(5);
    PastTheFinish(tournament);
    // The backend goes away after the clock has passed the finish but before the game runs on, so
    // the rollover is met with no answer. The controller must then close and leave version 0
    // saved, as the later start finds the prize by it.
    Services::SetUp(Service::Backend, false);
    RunSeconds(15);
    EXPECT_FALSE(tournament->TournamentControllerInitiliazed);
    EXPECT_EQ(SavedVersion(), 0);

    Services::SetUp(Service::Backend, true);
    Controller::InitTournaments();
    ASSERT_TRUE(RunUntil([&] { return tournament->TournamentControllerInitiliazed; }, 10));
    RunFrames(2);
    EXPECT_FALSE(tournament->TournamentNew);
    EXPECT_EQ(tournament->TournamentResult, (TournamentResult{.coinAmount = 600}));
}

TEST(Tournament, ASavedVersionTwoBehindIsJoinedAgainWithoutItsPrize)
{
    const auto tournament = Start();
    tournament->SendScoreToTournament(100);
    RunSeconds(5);
    // Two resets take the board from version 0 to 2 while 0 is still saved. A prize is shown only
    // for the version just before the running one, so the player joins version 2 and the won first
    // place brings nothing.
    Backend::RollOver("Day");
    Backend::RollOver("Day");
    Controller::InitTournaments();
    RunSeconds(5);
    EXPECT_TRUE(tournament->TournamentNew);
    EXPECT_EQ(SavedVersion(), 2);
    EXPECT_FALSE(tournament->TournamentResult.HasPrize());
}

TEST(Tournament, TheOwnTopTenRowTakesANewNameAndAKnownFlag)
{
    const auto tournament = Start();
    // Gives the player a location before the score is sent, as the row needs one for FlagUpdated
    // to change.
    Backend::ExecuteFunction("ChangeFlagOfPlayerAndTeamFlag", R"({"Flag":"tr"})");
    tournament->SendScoreToTournament(100);
    RunSeconds(5);
    // Looks the row up anew at each call, so that the checks after FlagUpdated see the changed
    // entry and not an earlier copy.
    const auto ownRow = [&] { return tournament->TopTenTournamentLeaderboard.at(0); };
    ASSERT_EQ(ownRow().PlayFabId, PlayFabLoginController::UniqePlayfabId);
    ASSERT_FALSE(ownRow().Profile.Locations.empty());

    PlayerProfile::SetFlagName("jp");
    tournament->FlagUpdated();
    EXPECT_EQ(ownRow().Profile.Locations.at(0).CountryCode, "JP");
    // A flag name that is not known must leave the last good country code in place.
    PlayerProfile::SetFlagName("nowhere");
    tournament->FlagUpdated();
    EXPECT_EQ(ownRow().Profile.Locations.at(0).CountryCode, "JP");
}

TEST(TimeTournament, TakesEveryLevelInAndKeepsItsVersionApart)
{
    const auto seed = [](bool withTimeTournament) {
        BackendSeed seed = Seed();
        if (withTimeTournament)
            seed.titleData.push_back({"TimeTournamentData", R"({"TournamentLeaderboardName":"Lap"})"});
        return seed;
    };
    Backend::Host({}, [&] { return seed(false); });
    SignIn();
    const auto time = PlayfabTimeTournamentController::Instance();
    time->StartInitCoroutine();
    RunSeconds(5);
    // Without its title data the controller must give up, not wait: it is neither ready nor still
    // starting.
    EXPECT_FALSE(time->TournamentControllerInitiliazed || time->TournamentInitiliazing);

    Backend::Host({}, [&] { return seed(true); });
    SignIn();
    PlayfabTimeTournamentController::InitTournaments();
    ASSERT_TRUE(RunUntil([&] { return time->TournamentControllerInitiliazed; }, 10));
    EXPECT_EQ(Preferences::GetInt("CurrentTimeTournamentVersion", -1), 0);
    // The time tournament has joined and saved under its own key, while the key and the controller
    // of the daily one are untouched.
    EXPECT_EQ(SavedVersion(), -1);
    EXPECT_FALSE(PlayfabTournamentsController::Instance()->TournamentControllerInitiliazed);
}

TEST(TournamentRecords, PrizesGoByPlaceAndABrokenRecordIsNoPrize)
{
    const auto prizes =
        Json::Parse<Prizes>(R"({"CurrentPrizes":[{"coinAmount":1},{"coinAmount":2},{"coinAmount":3}]})");
    ASSERT_TRUE(prizes);
    // Position 2 is the last of three prizes; 3 and -1 lie just outside the list at either end and
    // win nothing.
    for (const auto& [position, coins] : {std::pair{0, 1}, {2, 3}, {3, 0}, {-1, 0}})
        EXPECT_EQ(TournamentResult::OfPosition(*prizes, position).coinAmount, coins) << position;
    EXPECT_FALSE(TournamentResult::OfPosition({}, 0).HasPrize());

    EXPECT_EQ(TournamentResult::FromStored(R"({"prizeId":"x","prizeMessage":"y","lootAmount":2,"lootType":"Gold"})"),
              (TournamentResult{.lootAmount = 2, .lootType = "Gold"}));
    // No record, text that is not JSON, and JSON that is not an object all come out as the empty
    // result.
    for (const std::optional<std::string>& broken : {std::optional<std::string>{}, {"{not json"}, {"[1]"}})
        EXPECT_EQ(TournamentResult::FromStored(broken), TournamentResult{});
    EXPECT_EQ((TournamentResult{.lootAmount = 0, .lootType = "Gold"}).ToPrize().lootType, "");
}

} // namespace
