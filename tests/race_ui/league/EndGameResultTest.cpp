/*
 * Drives whole league races to the player's finish and checks the result table that follows:
 * times, places, coins and stars, and the way on to the next race or the menu. HandOver writes the
 * run into the static race settings, WriteScenes replaces the interface and interstitial scenes,
 * and RaceToThePlayersFinish loads the race, waits and shows the result; they have to be called in
 * that order. Pressing skip settles the table, after which the menu button appears and the booking
 * can be read. The run's RaceInfo is shared between the tests' checks and the result.
 */
#include "race_ui/league/result/EndGameResult.h"

#include "core/profile/PlayerProfile.h"
#include "core/session/GameManager.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "missions/menu/MissionController.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/league/LeagueRaceStart.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/SpawnPoint.h"
#include "race_ui/league/cards/EndGameRewards.h"
#include "race_ui/league/result/EndGameResultRacerRibbon.h"
#include "race_ui/league/result/GemRewardsPop.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace {

// Put on the track by HandOver and used again to work out the time expected for an unfinished car,
// so both must be the same number.
constexpr float TestLapLength = 900;

std::shared_ptr<LeagueData> League(const std::string& id)
{
    const auto& leagues = GameData::GetLeagues()->LeagueDatas;
    // The result of find is read without a check, so the id has to be that of an existing league.
    return *std::ranges::find(leagues, id, &LeagueData::leagueId);
}

/// A run of `races` races of `laps` laps in the first league, on its track, with five rivals.
void HandOver(int races, const std::string& leagueId = "league1", int laps = 1)
{
    const auto league = League(leagueId);
    const auto track = league->leagueTracks.front();
    // Changes the shared preset itself and not a copy, so whatever reads this track gets the
    // length.
    track->lapLength = TestLapLength;
    RaceSettings::selectedRegime = RaceSetupSettings::selectedRegime = WorldLoading::streetRegime();
    RaceSettings::selectedLeague = league;
    // The same track and lap count for all races of the run.
    RaceSetupSettings::selectedTracks.assign(size_t(races), {track, laps});
    RaceSetupSettings::racerCount = 6;
    RaceSetupSettings::selectedCarId = SpawnPoint::currentSelectedCarId();
    // The last of six places on the grid, so that some rivals are likely to be behind the line or
    // still racing as the player finishes, which the booking test needs.
    RaceSetupSettings::polePosition = 6;
    RaceSetupSettings::acceptedRace = true;
    const auto record =
        league->isEventLeague ? RaceSetupSettings::GetEventSelectedLoot(*league) : RaceSetupSettings::GetSelectedLoot();
    record->targetRaceCount = races;
    RaceSettings::selectedLootInfo = record;
}

/// Only the result's panels stand in the race interface here.
void WriteScenes()
{
    WriteResource("Scenes/RaceInterface.xml", R"(<Scene><Object use="RaceUI/League/Result/ResultScreens"/></Scene>)");
    WriteResource("Scenes/IntersitialAdScene.xml", "<Scene/>");
}

Ref<EndGameResult> Result()
{
    // Hidden objects are included because the result is inactive until a test shows it.
    return Scenes::Find<EndGameResult>(Hidden::Include);
}

/// Loads the race as the set-up does and runs it until the player is through, when the result shows.
void RaceToThePlayersFinish()
{
    GameManager::Instance()->SetRaceLevel();
    ASSERT_TRUE(RunUntil([] {
        // While the scene is loading there is no race start to be found, so the poll checks for it
        // before asking whether the cars are released.
        const auto start = Scenes::Find<LeagueRaceStart>();
        return start && start->Released();
    }));
    ASSERT_TRUE(RunUntil([] { return GameController::RaceEntity->PlayerStatistics->IsFinished(); }, 600));
    Result()->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return Result()->carsRibbons.size() > 0; }, 5));
}

// For these races gainedXp of the latest result holds the race time in seconds, despite its name;
// the ribbons print it as minutes and seconds.
float RaceTimeOf(const Racer& racer)
{
    return racer.raceResults.back().gainedXp;
}

// The state of a car still on the track, taken before the skip gives it a booked time.
struct Unfinished {
    std::shared_ptr<Racer> racer;
    // Race time so far, in seconds.
    float clock;
    // Distance covered along the lap, in the unit of TestLapLength.
    float progress;
};

} // namespace

TEST(EndGameResult, ASkipAtOnceBooksTheCarsStillRacingAtTheirPaceAndSettlesTheRun)
{
    HandOver(1);
    WriteScenes();
    // The set-up starts the menu missions' tracking.
    const Ref<MissionController> missions = MissionController::Instance();
    missions->StartToTrack();
    RaceToThePlayersFinish();
    const Ref<EndGameResult> result = Result();
    RaceInfo& run = *RaceSettings::selectedLootInfo;
    EXPECT_EQ(run.completedRaceCount, 1);
    // A copy is sorted, so the race entity keeps its own order. The index found is from 0, hence
    // place + 1 for the missions.
    auto byClock = GameController::RaceEntity->CarsStatistics;
    std::ranges::stable_sort(byClock, std::less{}, &CarStatistic::TotalRaceTime);
    const int place = int(std::ranges::find(byClock, GameController::RaceEntity->PlayerStatistics) - byClock.begin());
    EXPECT_EQ(missions->MissionTrackedData->finishPole, std::vector{place + 1}) << "the missions hear the place";
    EXPECT_EQ(result->raceResultInfoText->Text(), "RACE <color=yellow></color> RESULT") << "one race has no number";

    std::vector<Unfinished> unfinished;
    std::vector<std::pair<std::shared_ptr<Racer>, float>> finished;
    for (const auto& statistic : GameController::RaceEntity->CarsStatistics)
        if (!statistic->IsFinished())
            unfinished.push_back({RaceEntity::RacerOf(statistic->Car), statistic->TotalRaceTime,
                                  statistic->PositioningCar->GetSafeResetDistance()});
        else
            finished.emplace_back(RaceEntity::RacerOf(statistic->Car), statistic->TotalRaceTime);
    ASSERT_FALSE(unfinished.empty()) << "the player starts last, so some are still racing";
    // No frame runs between the snapshot and the skip, so the clocks noted above are the ones that
    // get booked.
    result->OnPressedSkipLeagueLeaderboard();
    EXPECT_EQ(result->carsRibbons.size(), 6u);
    // Those through the line are booked at their clocks, so a close finish goes to the car that crossed first.
    for (const auto& [racer, clock] : finished)
        EXPECT_FLOAT_EQ(RaceTimeOf(*racer), clock) << racer->racerId;
    for (const Unfinished& car : unfinished) {
        // Its clock so far would rank it with those that finished, however far behind it was.
        const float expected = car.clock * (2 - car.progress / TestLapLength);
        EXPECT_NEAR(RaceTimeOf(*car.racer), expected, expected * 0.02f) << car.racer->racerId;
    }
    // Each line reads its own race time; lines in the same second tell theirs apart by the hundredths.
    for (const auto& [id, ribbon] : result->carsRibbons) {
        const Racer& racer = *ribbon->racer;
        const std::string text = ribbon->gainedXpText->Text();
        // The fraction is cut off: 75.4 s gives 75 and reads 01:15.
        const int whole = int(RaceTimeOf(racer));
        const std::string seconds = fmt::format("+</color>{:02}:{:02}", whole / 60, whole % 60);
        EXPECT_NE(text.find(seconds), std::string::npos) << id << ": " << text;
    }
    // Compares each pair once by its ids. Times that fall in the same hundredth are left out,
    // since their texts may be equal.
    for (const auto& [id, ribbon] : result->carsRibbons)
        for (const auto& [otherId, other] : result->carsRibbons)
            if (id < otherId && int(RaceTimeOf(*ribbon->racer) * 100) != int(RaceTimeOf(*other->racer) * 100))
                EXPECT_NE(ribbon->gainedXpText->Text(), other->gainedXpText->Text()) << id << " and " << otherId;

    ASSERT_TRUE(RunUntil([&] { return result->skipToMenuButton->GetObject()->IsActiveInHierarchy(); }, 10));
    const auto racers = run.GetAllRacers();
    // Places come from the booked times of all six, finished and unfinished alike; a copy is
    // sorted, so the order of the run's racers is kept.
    std::vector<std::shared_ptr<Racer>> byTime = racers;
    std::ranges::stable_sort(byTime, std::less{}, [](const auto& racer) { return RaceTimeOf(*racer); });
    for (size_t i = 0; i < byTime.size(); ++i) {
        EXPECT_EQ(byTime[i]->resultPoll, int(i) + 1);
        const auto ribbon = result->carsRibbons.Find(byTime[i]->racerId);
        ASSERT_TRUE(ribbon);
        EXPECT_EQ((*ribbon)->coinText->Text(), std::to_string(run.GetRaceCoin(int(i) + 1)));
        EXPECT_EQ((*ribbon)->orderText->Text(), std::to_string(i + 1));
    }

    // Booked as the table settles, before anything is pressed; the missions have weighed the race.
    EXPECT_TRUE(missions->MissionTrackedData->finishPole.empty());
    const Racer& player = *run.playerRace;
    // Three stars for first place, two for second, one for third and none from fourth on.
    const int stars = player.resultPoll <= 3 ? 4 - player.resultPoll : 0;
    EXPECT_EQ(player.starCount, stars);
    const EndGameRewardData stored = PlayerProfile::GetEndGameRewardData();
    // The stored coins are those of the place plus the combo coins in coinCross.
    EXPECT_EQ(stored.coinAmount, run.GetRaceCoin(player.resultPoll) + player.coinCross);
    EXPECT_EQ(stored.starCount, stars);
    EXPECT_EQ(result->skipToMenuButton->GetObject()->Find("label")->GetComponent<Label>()->Text(), "CONTINUE");

    // Continue acts once, and leaves through the interstitial scene without an advert on a new player's first runs;
    // with gems from the road the piggy bank comes first.
    const bool gems = PlayerProfile::GemCurrentRace() > 0;
    result->OnPressedSkipToMainMenuButton();
    result->OnPressedSkipToMainMenuButton();
    if (gems) {
        const Ref<GemRewardsPop> bank = result->gemRewardsPop;
        ASSERT_TRUE(bank->IsActiveAndEnabled());
        ASSERT_TRUE(bank->EndActionOfGemPopup) << "no reward cards before the fourth race";
        RunSeconds(3);
        bank->OnNextButton();
    }
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == IntersitialScene::SceneName; }, 5))
        << Scenes::ActiveName();
    EXPECT_FALSE(IntersitialScene::ShowAd);
    // The list can hold other kinds of message, so the cast picks out the reward ones: exactly one
    // if there is something to collect, otherwise none.
    EXPECT_EQ(std::ranges::count_if(
                  NotifyController::messages,
                  [](const auto& message) { return bool(dynamic_cast<EndGameRewardMessageEvent*>(&*message)); }),
              stored.coinAmount + stored.starCount > 0 ? 1 : 0);
}

namespace {

// One combo score and what it should come to: scoreWeighed is what is left after the track's laps
// are considered, and a multiplier of 1 means no coins at all.
struct ComboCase {
    int laps;
    int score;
    int scoreWeighed;
    int multiplier;
};

class ComboCoins : public testing::TestWithParam<ComboCase> {};

} // namespace

// A score of 30 gives 3, 15 gives 2 and 14 gives 1. With two laps 30 halves to 15 and 29 to 14,
// rounded down, so the last two cases stand on either side of a step.
INSTANTIATE_TEST_SUITE_P(FirstTrackLaps, ComboCoins,
                         testing::Values(ComboCase{1, 30, 30, 3},
                                         // A first track of two laps counts half the combo.
                                         ComboCase{2, 30, 15, 2}, ComboCase{2, 29, 14, 1}));

TEST_P(ComboCoins, AreTheLeaguesTenthOfTheFourthGainTimesTheComboMultiplier)
{
    HandOver(1, "league1", GetParam().laps);
    WriteScenes();
    GameManager::Instance()->SetRaceLevel();
    // Does not use RaceToThePlayersFinish, because the score has to be set after the finish and
    // before the result is shown. The race entity and its player are checked first, as they are
    // missing while the scene loads.
    ASSERT_TRUE(RunUntil(
        [] {
            return GameController::RaceEntity && GameController::RaceEntity->PlayerStatistics &&
                   GameController::RaceEntity->PlayerStatistics->IsFinished();
        },
        900));
    Racer& player = *RaceSettings::selectedLootInfo->playerRace;
    player.racerCurrentComboScore = GetParam().score;
    Result()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(player.racerCurrentComboScore, GetParam().scoreWeighed);
    // Index 3 is the fourth gain, and the division drops the remainder. With a gain of 400 the
    // base is 40: a multiplier of 3 pays 120, while 1 pays 0 and not 40.
    const int base = RaceSettings::selectedLeague->gainAmounts.at(3) / 10;
    EXPECT_EQ(player.coinCross, GetParam().multiplier == 1 ? 0 : GetParam().multiplier * base);
}

TEST(EndGameResult, ARunGoesOnToItsNextRaceWithThePlacesAsPolesAndBooksNothingYet)
{
    HandOver(3);
    WriteScenes();
    RaceToThePlayersFinish();
    const Ref<EndGameResult> result = Result();
    EXPECT_EQ(result->raceResultInfoText->Text(), "RACE <color=yellow>1</color> RESULT");
    result->OnPressedSkipLeagueLeaderboard();
    ASSERT_TRUE(RunUntil([&] { return result->skipToMenuButton->GetObject()->IsActiveInHierarchy(); }, 10));

    RaceInfo& run = *RaceSettings::selectedLootInfo;
    EXPECT_EQ(result->skipToMenuButton->GetObject()->Find("label")->GetComponent<Label>()->Text(), "NEXT RACE");
    EXPECT_TRUE(result->perfectLaunchButton->GetObject()->IsActiveSelf());
    // With two races still to come the table is settled but no reward is stored, and the coin
    // column stays empty.
    EXPECT_FALSE(PlayerProfile::HaveReward(PlayerProfile::GetEndGameRewardData()));
    for (const auto& [id, ribbon] : result->carsRibbons)
        EXPECT_EQ(ribbon->coinText->Text(), "") << id;

    result->OnPressedSkipToMainMenuButton();
    // The finishing place becomes the place on the next grid for rivals and player alike.
    for (const auto& racer : run.GetAllRacers())
        EXPECT_EQ(racer->pollPosition, racer->raceResults.back().finishPole) << racer->racerId;
    EXPECT_EQ(run.pastTracks.size(), 1u);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == IntersitialScene::SceneName; }, 5))
        << Scenes::ActiveName();
    ASSERT_TRUE(IntersitialScene::OnCompleted);
    // The interstitial scene is empty here, so the test calls the completion itself to let the run
    // go on to its next track.
    IntersitialScene::OnCompleted();
    EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == run.CurrentTrack.key->TrackSceneName; }, 10));
    // Each race has one lap, so the 2 stands for the second race of the run and not for a lap.
    EXPECT_EQ(WorldLoading::raceLoadingInfo.currentLap, 2);
}

TEST(EndGameResult, TheRaceAfterTheTutorialBooksNothingAndClearsItsMark)
{
    HandOver(1);
    WriteScenes();
    // Set before the race is loaded, so it holds from the start through to the result.
    GameController::IsRaceAfterTutorial = true;
    RaceToThePlayersFinish();
    const Ref<EndGameResult> result = Result();
    result->OnPressedSkipLeagueLeaderboard();
    ASSERT_TRUE(RunUntil([&] { return result->skipToMenuButton->GetObject()->IsActiveInHierarchy(); }, 10));
    // Read at the point where an ordinary single race already has its reward stored.
    EXPECT_FALSE(PlayerProfile::HaveReward(PlayerProfile::GetEndGameRewardData()));
    result->OnPressedSkipToMainMenuButton();
    EXPECT_FALSE(GameController::IsRaceAfterTutorial);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == IntersitialScene::SceneName; }, 5))
        << Scenes::ActiveName();
}

TEST(EndGameResult, FromTheFourthRaceTheRewardCardsLeaveForTheMenuOnce)
{
    HandOver(1);
    WriteScenes();
    PlayerProfile::SetRaceCount(4);
    PlayerProfile::SetNOADS(true);
    RaceToThePlayersFinish();
    const Ref<EndGameResult> result = Result();
    result->OnPressedSkipLeagueLeaderboard();
    ASSERT_TRUE(RunUntil([&] { return result->skipToMenuButton->GetObject()->IsActiveInHierarchy(); }, 10));
    // Gems from the road would bring the piggy bank first, so they are cleared to reach the reward
    // cards directly.
    PlayerProfile::SetGemCurrentRace(0);
    result->OnPressedSkipToMainMenuButton();
    const Ref<EndGameRewards> cards = result->endGameRewards;
    ASSERT_TRUE(cards->IsActiveAndEnabled());
    RunFrames(2);

    struct Loads : Trackable {
        int count = 0;
    } loads;
    // Adds 1 for a load of the interstitial scene and 0 for any other.
    Scenes::OnLoaded.Add(&loads, [&](const std::string& name) { loads.count += name == IntersitialScene::SceneName; });
    cards->OnPressedClaimButton(cards->lootVisualViews.front());
    // Claiming and Done follow each other without a frame between. Both may lead to the menu, and
    // the 3 s wait gives a second load time to show up in the count.
    cards->PressedDone();
    RunSeconds(3);
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(Scenes::ActiveName(), IntersitialScene::SceneName);
}
