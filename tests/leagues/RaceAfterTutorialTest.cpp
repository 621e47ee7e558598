/*
 * Checks which league the game chooses for the player: for the race straight after the tutorial,
 * for PLAY, and on the race type screen. The parameterised tests run once for each first car. They
 * set the player's state, call a static function of RaceTypeSelectionScreen, and read the outcome
 * from the static race settings and the stored set-up. The remaining tests cover the fallback of a
 * remembered league, the background's shape and the padlock on the boss choice.
 */
#include "leagues/select/RaceTypeSelectionScreen.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/scene/Template.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/Racer.h"
#include "support/GameScreen.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The league is an index into the normal leagues, counted from zero. It is the expected result,
// while the car id is the input.
struct FirstCar {
    std::string carId;
    /// The normal league that its first car type leads to.
    size_t league;
};

class RaceAfterTutorial : public testing::TestWithParam<FirstCar> {};

} // namespace

// The three cars of the tutorial's choice are a Street, an Offroad and a Drift car; a car the roster does not know
// falls back to the first of them.
INSTANTIATE_TEST_SUITE_P(FirstCars, RaceAfterTutorial,
                         testing::Values(FirstCar{"s_14", 0}, FirstCar{"s_70", 1}, FirstCar{"s_23", 2},
                                         FirstCar{"no_such_car", 0}));

TEST_P(RaceAfterTutorial, RacesOneLapOfTheFirstTrackOfTheCarsLeagueFromPoleThree)
{
    PlayerProfile::SetSelectedFirstCarId(GetParam().carId);
    // Set so that the check below proves the call itself ends the tutorial.
    RaceSettings::SetIsTutorial(true);

    RaceTypeSelectionScreen::StartRaceAfterTutorial();

    const auto league = GameData::GetLeagues()->NormalLeagues().at(GetParam().league);
    EXPECT_FALSE(RaceSettings::IsTutorial());
    ASSERT_EQ(RaceSettings::selectedLeague, league);
    EXPECT_EQ(RaceSettings::selectedRegime->regimeId, GameData::StreetRegimeId);
    // Index 0 covers both s_14 and the unknown car, and each must end up with s_14. The other two
    // keep the car that was chosen.
    EXPECT_EQ(RaceSetupSettings::selectedCarId, GetParam().league == 0 ? "s_14" : GetParam().carId);
    ASSERT_EQ(RaceSetupSettings::selectedTracks.size(), 1U);
    EXPECT_EQ(RaceSetupSettings::selectedTracks.front().key, league->leagueTracks.front());
    // The value beside the track is its number of laps.
    EXPECT_EQ(RaceSetupSettings::selectedTracks.front().value, 1);
    EXPECT_TRUE(RaceSetupSettings::acceptedRace);
    EXPECT_THAT(RaceSetupSettings::selectedAbilityIds, ElementsAre("turbo_1", "slick_1", "sleep_1"));

    const RaceInfo& race = *RaceSettings::selectedLootInfo;
    // Three equal entries are expected although the race has one track. ElementsAre checks the
    // number as well as the values.
    EXPECT_THAT(race.WeatherStates, ElementsAre(WeatherState::Dry, WeatherState::Dry, WeatherState::Dry));
    EXPECT_EQ(race.RaceEventType(), RaceEventType::NormalLeague);
    EXPECT_EQ(race.targetRaceCount, 1);
    EXPECT_EQ(race.CurrentTrack.key, league->leagueTracks.front());
    EXPECT_EQ(race.maxComboScore, RaceInfo::ComboScorePerTrack);
    ASSERT_TRUE(race.playerRace);
    EXPECT_EQ(race.playerRace->racerCar.racerCarId, RaceSetupSettings::selectedCarId);
    // The player is held apart from the opponents, so one is added to reach the size of the grid.
    EXPECT_EQ(int(race.opponentRacers.size()) + 1, race.racerCount);

    // The set-up is stored as it was asked for, before the grid was drawn.
    EXPECT_EQ(Leagues::GetLastLeagueId(), league->leagueId);
    const auto stored = RaceProfile::GetRaceSettingsSetup(*league);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->polePosition, 3);
    EXPECT_EQ(stored->selectedCarId, RaceSetupSettings::selectedCarId);
    ASSERT_EQ(stored->tracksOfLeague.size(), 1U);
    // The stored set-up identifies a track by its name, whereas the live settings above hold the
    // track itself.
    EXPECT_EQ(stored->tracksOfLeague.front().key, league->leagueTracks.front()->TrackName());
    EXPECT_EQ(stored->tracksOfLeague.front().value, 1);
}

// Quick race and home PLAY both race the league this picks, so a league the arrows or the race after the lesson left
// remembered must not be raced before it is open.
TEST_P(RaceAfterTutorial, PlayTakesTheRememberedLeagueOnlyWhileItIsOpen)
{
    PlayerProfile::SetSelectedFirstCarId(GetParam().carId);
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto first = normal.at(GetParam().league);
    // Remembers the given league as the last one used, then asks which league PLAY would race.
    const auto raced = [](const std::shared_ptr<LeagueData>& league) {
        Leagues::SaveLastLeagueId(league->leagueId);
        return RaceTypeSelectionScreen::NormalLeagueToRace();
    };

    // With no race run yet, the first car's league counts as open even without wins. The next
    // check depends on this.
    ASSERT_EQ(PlayerProfile::RaceCount(), 0);
    EXPECT_EQ(raced(first), first) << "the first car's league, before any league race";
    // The fallback is the first normal league, not the first car's. For s_70 that means index 0,
    // not 1.
    EXPECT_EQ(raced(normal.back()), normal.front()) << "a closed league";

    PlayerProfile::SetRaceCount(1);
    // For s_70 and s_23 the league that was open a moment ago is now closed. For s_14 both sides
    // are the same league.
    EXPECT_EQ(raced(first), normal.front()) << "once a league race is run only wins open a league";
    LeaguesProfile::SaveLeagueWinResult(normal.front()->leagueId, 1);
    // One first place in the first league opens the second, while the last one stays closed.
    EXPECT_EQ(raced(normal.at(1)), normal.at(1));
    EXPECT_EQ(raced(normal.back()), normal.front());
}

TEST(RaceTypeChoice, FallsBackToTheFirstLeagueAndSquaresTheBackgroundOfWideScreens)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    EXPECT_EQ(RaceTypeSelectionScreen::Remembered(normal, ""), normal.front());
    // An id from the boss list counts as unknown among the normal leagues.
    EXPECT_EQ(RaceTypeSelectionScreen::Remembered(normal, "boss1"), normal.front());
    EXPECT_EQ(RaceTypeSelectionScreen::Remembered(normal, normal.at(4)->leagueId), normal.at(4));
    // An empty list has no first league to fall back to, so the result is null and callers need to
    // expect it.
    EXPECT_EQ(RaceTypeSelectionScreen::Remembered({}, "league1"), nullptr);

    // Width over height is about 0.46 here, 0.56 on the next line and 0.75 on the last, so the
    // limit lies above 0.46 and no higher than 0.5625.
    EXPECT_FALSE(RaceTypeSelectionScreen::NeedsSquareBackground(1080, 2340));
    EXPECT_TRUE(RaceTypeSelectionScreen::NeedsSquareBackground(1080, 1920));
    EXPECT_TRUE(RaceTypeSelectionScreen::NeedsSquareBackground(768, 1024));
}

TEST(RaceTypeScreen, BelowLevelTwoThePadlockTakesTheBossPressAndShakes)
{
    struct Case {
        int level;
        bool locked;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        // The trophies are stored before the screen is created, so that it comes up with the lock
        // already matching the level.
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(c.level));
        WriteResource("Fixtures/RaceType.xml", R"(<Object use="Kit/LeagueScreen" mode="Overlay">
                        <Object use="Menu/Leagues/RaceTypeSelectionScreen" active="true"/></Object>)");
        const Ref<Object> screen = Instantiate("Fixtures/RaceType");
        RunFrames(2);
        EXPECT_EQ(screen->FindDescendant("BossLock")->IsActiveInHierarchy(), c.locked) << c.level;
        if (c.locked) {
            GameScreen::Tap("BossLock");
            RunFrames(5);
            // Read a few frames after the tap, while the shake is still running. A default Quat is
            // the padlock's rest position.
            EXPECT_NE(screen->FindDescendant("BossPadlock")->LocalRotation(), Quat{}) << "the padlock shakes";
            EXPECT_EQ(RaceSettings::selectedLeague, nullptr) << "and nothing opens";
        }
        // Removed at once, so that the screen for the next level does not share the scene with
        // this one.
        DestroyNow(screen);
    }
}
