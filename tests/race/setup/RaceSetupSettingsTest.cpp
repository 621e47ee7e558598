/*
 * Builds races from the setup choices and checks who starts where, with which car and boosters,
 * and what the result pays. The choices are static and building a race can write to them and to
 * the stored preferences, so the fixture fills them in again before each test. Opponents drawn for
 * a race are stored and reused until the choices no longer fit them. The last test covers how a
 * setup itself is stored, read back and deleted.
 */
#include "race/setup/RaceSetupSettings.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "leagues/RegimeProfile.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "vehicles/physics/CarConfig.h"

#include <set>

using namespace testing;

namespace {

using Choice = RaceSetupSettings;

class RaceSetupTest : public Test {
protected:
    void SetUp() override
    {
        // The regime is set through both classes, because the choices and the drawing of opponents
        // each refer to it.
        Choice::selectedRegime = RaceSettings::selectedRegime = GameData::GetCarRegime("s_1");
        RaceSettings::selectedLeague = GameData::GetLeagues()->NormalLeagues()[0];
        Choice::selectedTracks = {{RaceSettings::selectedLeague->leagueTracks[0], 1}};
        Choice::selectedCarId = "s_1";
        Choice::selectedAbilityIds = {"slick_1", "turbo_1"};
        Choice::racerCount = 5;
        Choice::polePosition = 4;
    }
};

// The player comes first, followed by the opponents, so the first entry is the player's position.
std::vector<int> Grid(const RaceInfo& race)
{
    std::vector<int> positions;
    for (const auto& racer : race.GetAllRacers())
        positions.push_back(racer->pollPosition);
    return positions;
}

// Puts name, car, level and booster count into one line per opponent, so that two fields can be
// compared as a whole. Grid positions are left out.
std::vector<std::string> Opponents(const RaceInfo& race)
{
    std::vector<std::string> lines;
    for (const auto& racer : race.opponentRacers)
        lines.push_back(fmt::format("{} {} {} {}", racer->leaderboardRacerInfo->racerName, racer->racerCar.racerCarId,
                                    racer->racerCar.carLevel, racer->AbilityDatas.size()));
    return lines;
}

// Trophies and reached level are stored together so that they agree.
void ReachLevel(int level)
{
    Store({{"streetRegime_1_regime_trophy", RegimeProfile::GetNeededTrophyForThisLevel(level)},
           {"streetRegime_1_reace_level", level}});
}

} // namespace

TEST_F(RaceSetupTest, ThePlayerRacesTheStoredCarWithBoostersOnlyInALeague)
{
    PlayerCarData car = PlayerProfile::GetPlayerCarData("s_1").value();
    car.carLevel = 3;
    // The colour is both opened and chosen. It is stored as text and reaches the race as the
    // number 2.
    car.openedColorIds.push_back(car.currentColorId = "2");
    PlayerProfile::SavePlayerCarData(car, false);

    const auto road = Choice::GetEndlessEventRaceData();
    const RacerCar& raced = road->playerRace->racerCar;
    EXPECT_EQ(raced.raceCarSkinSettings.colorId, 2);
    // Two upgrades above level 1 add 40 to the configured torque.
    EXPECT_EQ(raced.RealTorque(), int(GameData::GetCarConfigWithId("s_1").MaxMotorTorque) + 40);
    const float handling = GameData::FindCar("s_1")->defaualtHandligValue;
    EXPECT_FLOAT_EQ(raced.carHandling(),
                    handling * (1 + 2.0f / GameData::GetMaximumUpgradableLevelOfCar(car.CarRarity)));
    EXPECT_THAT(road->playerRace->AbilityDatas, IsEmpty());
    EXPECT_EQ(road->GetRaceCoin(1), 0);

    const auto event = Choice::GetEventSelectedLoot(*RaceSettings::selectedLeague);
    EXPECT_EQ(event->playerRace->AbilityDatas.at(0).boosterID, "slick_1");
    // Places count from 1 and the amounts from 0, so second place is paid the entry at 1.
    EXPECT_EQ(event->GetRaceCoin(2), RaceSettings::selectedLeague->gainAmounts[1]);
    // The player and the five nearest rivals: the grid's six rows.
    EXPECT_THAT(Grid(*event), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(RaceSetupTest, TheScriptedRacePutsThePlayerBehindTheGuide)
{
    RaceSettings::SetIsTutorial(true);
    // Must be asked before the scripted race is built: until then there is just an empty id,
    // afterwards three boosters.
    EXPECT_THAT(Choice::GetUsedBoosters(), ElementsAre(""));
    const auto race = Choice::GetTutorialRaceInfo();
    // The player starts second, the guide first and the other opponent third.
    EXPECT_THAT(Grid(*race), ElementsAre(2, 1, 3));
    EXPECT_THAT(Opponents(*race), ElementsAre(GameData::GetRuzoveBossData()->bossName + " s_5 1 0", HasSubstr("s_12")));
    EXPECT_EQ(race->WeatherState(), WeatherState::Dry);
    EXPECT_THAT(Choice::GetUsedBoosters(), UnorderedElementsAre("turbo_1", "slick_1", "sleep_1"));
}

TEST_F(RaceSetupTest, BackingOutKeepsTheOpponentsWhileTheyFitTheRace)
{
    auto field = Opponents(*Choice::GetSelectedLoot());
    EXPECT_EQ(Opponents(*Choice::GetSelectedLoot()), field);

    // The changes add up from one round to the next, so the last one runs with the new car and
    // four racers.
    const std::function<void()> changes[] = {
        [] { Choice::selectedCarId = "s_5"; },
        [] { Choice::racerCount = 4; },
        [] {
            // Spoils the stored car of a single opponent, which must be enough to have the whole
            // field drawn again.
            for (const auto& [key, value] : LocalValues())
                if (key.find(C::LeftOpponentCarFromBet + std::string("_1")) != std::string::npos)
                    Preferences::SetString(key, "scrapped");
        },
    };
    for (const auto& change : changes) {
        change();
        const auto redrawn = Opponents(*Choice::GetSelectedLoot());
        // The count includes the player, so four racers leave three opponents.
        EXPECT_THAT(redrawn, AllOf(SizeIs(Choice::racerCount - 1), Ne(field)));
        // The new field has been stored in its turn and comes back unchanged.
        EXPECT_EQ(Opponents(*Choice::GetSelectedLoot()), redrawn);
        field = redrawn;
    }
}

TEST_F(RaceSetupTest, OnlyASeasonedPlayerInFormGetsARandomPosition)
{
    const struct {
        bool accepted;
        int level, races;
        /// Oldest first.
        std::vector<int> places;
        // The exact set of positions that the draws must produce: one value for a fixed position,
        // all five for a random one.
        std::set<int> positions;
    } cases[] = {
        {false, 5, 9, {}, {4}},
        {true, 1, 1, {}, {4}},
        {true, 2, 2, {}, {3}},
        {true, 3, 9, {1, 4, 4}, {1, 2, 3, 4, 5}},
        {true, 3, 1, {1, 4, 5, 4}, {3}},
        {true, 3, 9, {2, 2, 2, 2}, {1, 2, 3, 4, 5}},
        {true, 3, 9, {2, 2, 2, 2, 2}, {3}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(&example - cases);
        // Race results and opponents stored by the previous case would otherwise carry over.
        Preferences::DeleteAll();
        ReachLevel(example.level);
        PlayerProfile::SetRaceCount(example.races);
        std::ranges::for_each(example.places, PlayerProfile::AddRaceStates);
        Choice::acceptedRace = example.accepted;

        std::set<int> seen;
        // If the five positions are equally likely, 60 draws miss one of them less than once in
        // 100,000 runs.
        for (int draw = 0; draw < 60; ++draw) {
            // Building the race overwrites the choice with the position actually given, so it is
            // set back to 4 before each draw.
            Choice::polePosition = 4;
            const std::vector<int> grid = Grid(*Choice::GetSelectedLoot());
            EXPECT_THAT(grid, UnorderedElementsAre(1, 2, 3, 4, 5));
            EXPECT_EQ(Choice::polePosition, grid[0]);
            seen.insert(grid[0]);
        }
        EXPECT_EQ(seen, example.positions);
    }
}

TEST_F(RaceSetupTest, AnOutgrownLeagueGivesLessXp)
{
    ReachLevel(9);
    const struct {
        int leagueLevel, place, xp;
    } cases[] = {{9, 1, 35}, {7, 2, 25}, {6, 1, 30}, {2, 1, 25}, {1, 1, 20}, {1, 3, 5}, {9, 4, 5}, {12, 1, 35}};
    for (const auto& [leagueLevel, place, xp] : cases) {
        // The reward depends on the selected league, and a new one is made so that the shared game
        // data stays as it is.
        RaceSettings::selectedLeague = std::make_shared<LeagueData>();
        RaceSettings::selectedLeague->LeagueLevel = leagueLevel;
        EXPECT_EQ(RaceInfo().GetRaceXp({}, place, 0), xp) << "level " << leagueLevel << ", place " << place;
    }
}

TEST(RaceProfile, ASetUpIsStoredKeyByKeyAndDeletedWhole)
{
    LeagueData league;
    league.LeagueName = "One";
    EXPECT_FALSE(RaceProfile::GetRaceSettingsSetup(league));

    const RaceSetupSettingsData setup{"", "StreetRegime", 5, "s_1", {{"Quay", 1}, {"Ring", 2}}, true, 4};
    RaceProfile::SaveRaceSetupSettings(setup, league);
    // Regime and league name form the prefix, so each league has its own setup. The bare prefix is
    // a key too and marks that a setup exists.
    const std::string p = "streetRegime_1RACESETTINGSOne";
    const StoredValues expected{{p, "YES"},
                                {p + "raceType", ""},
                                {p + "regimeName", "StreetRegime"},
                                {p + "racerCount", 5},
                                {p + "selectedCar", "s_1"},
                                {p + "polePosition", 4},
                                {p + "targetRaceCount", 2},
                                {p + "raceAccepted", 1},
                                {p + "leagueTrackName0", "Quay"},
                                {p + "leagueTrackLapCount0", 1},
                                {p + "leagueTrackName1", "Ring"},
                                {p + "leagueTrackLapCount1", 2}};
    EXPECT_EQ(LocalValues(), expected);
    EXPECT_EQ(RaceProfile::GetRaceSettingsSetup(league), setup);

    // Each damaged value is handled by itself. A position that is no number becomes 1, and an
    // acceptance of 2 counts as false. The huge count must not invent tracks, and the track
    // without its laps is dropped.
    Store({{p + "polePosition", "x"}, {p + "targetRaceCount", INT_MAX}, {p + "raceAccepted", 2}});
    Preferences::DeleteKey(p + "leagueTrackLapCount0");
    LogCapture log;
    EXPECT_EQ(RaceProfile::GetRaceSettingsSetup(league),
              (RaceSetupSettingsData{"", "StreetRegime", 5, "s_1", {{"Ring", 2}}, false, 1}));

    // Runs on the damaged setup, so keys must go even where the count is wrong or half of a
    // track's pair is gone.
    RaceProfile::DeleteRaceSettingsSetup(league);
    EXPECT_THAT(LocalValues(), IsEmpty());
}
