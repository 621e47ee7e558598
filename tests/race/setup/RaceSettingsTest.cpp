/*
 * Draws opponents, boosters and tracks from the real game data and checks them against the
 * player's car, league and progress. The draws depend on static state: the selected regime decides
 * which cars are on offer, and the stored profile supplies car levels, race count and collected
 * boosters. Tests therefore set up regime and profile before they draw. The long loops seed the
 * generator anew for each case, so a failing car and level can be repeated, while the random
 * choices elsewhere are drawn many times.
 */
#include "race/setup/RaceSettings.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "events/EventRacerData.h"
#include "leagues/LeaguesProfile.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "race/setup/RaceSettingExtensionMethods.h"

#include <set>

using namespace testing;

namespace {

using enum CarType;
const std::vector AllTypes{Street, Offroad, Drift, Race};

class RaceSettingsTest : public Test {
protected:
    // The regime is static and OfferOnly replaces it, so it is set again before each test.
    void SetUp() override { RaceSettings::selectedRegime = GameData::GetCarRegime("s_1"); }

    /// The selected regime becomes one with only these cars.
    static void OfferOnly(const std::vector<std::string>& carIds)
    {
        // A new regime is filled instead of the selected one, which belongs to the game data and
        // serves other tests too.
        RaceSettings::selectedRegime = std::make_shared<RegimeSettings>();
        for (const std::string& id : carIds)
            RaceSettings::selectedRegime->AddAvailableCar(GameData::FindCar(id));
    }
};

Racer PlayerIn(const std::string& carId, int level)
{
    PlayerCarData car = PlayerProfile::GetPlayerCarData(carId).value();
    car.carLevel = level;
    // The level reaches the drawing code only through the stored profile, because the returned
    // racer carries just the car's id. A racer built without this save would be matched at
    // whatever level was stored before.
    PlayerProfile::SavePlayerCarData(car, false);
    Racer player;
    player.racerCar.racerCarId = carId;
    return player;
}

/// By the torque it races with, which grows faster with the level than the garage's shown torque.
int RacingSpeed(const std::string& carId, int level)
{
    RacerCar car;
    car.racerCarId = carId;
    car.carLevel = level;
    // Player and opponents are both measured through this one conversion, so the differences in
    // the tests compare like with like.
    return GameData::GetCarSpeed(float(car.RealTorque()));
}

int SpeedOf(const Racer& racer)
{
    return RacingSpeed(racer.racerCar.racerCarId, racer.racerCar.carLevel);
}

std::vector<std::string> BoosterIds(const std::vector<PlayerBoosterData>& boosters)
{
    std::vector<std::string> ids;
    std::ranges::transform(boosters, std::back_inserter(ids), &PlayerBoosterData::boosterID);
    return ids;
}

// Holds for any drawn field, whatever its size: the cars are of a permitted type and no boss cars,
// the looks exist, and no two racers share an id or a name.
void ExpectSoundField(const Racers& field, const std::vector<CarType>& types)
{
    std::set<std::string> ids, names;
    for (const auto& racer : field) {
        const CarPreset& car = *GameData::FindCar(racer->racerCar.racerCarId);
        const RacerCarSkinSettings& look = racer->racerCar.raceCarSkinSettings;
        EXPECT_FALSE(car.isPlayerBossCar);
        EXPECT_THAT(car.carTypes, Contains(AnyOfArray(types)));
        // Compares addresses: the racer must point at the preset's own configuration, not at a
        // copy.
        EXPECT_EQ(racer->racerCar.carConfig, &car.GetCarConfig());
        // The last skin is never handed to an opponent, and neither is the last colour: with 6
        // colours, ids up to 4 pass.
        EXPECT_THAT(car.FindSkin(look.skinId), AllOf(NotNull(), Ne(&car.carSkins.back())));
        EXPECT_LT(look.colorId, int(car.carColors.size()) - 1);
        EXPECT_EQ(racer->opponentProfile, "");
        ids.insert(racer->racerId);
        names.insert(racer->leaderboardRacerInfo->racerName);
    }
    // A set drops repeats, so the sizes agree only when all entries differ.
    EXPECT_EQ(ids.size(), field.size());
    EXPECT_EQ(names.size(), field.size());
}

void Collect(const std::string& boosterId)
{
    PlayerBoosterData booster = PlayerProfile::GetPlayerAbilityData(boosterId).value();
    booster.abilityCollected = 1;
    PlayerProfile::SavePlayerAbilityData(booster, false);
}

} // namespace

TEST_F(RaceSettingsTest, EveryCarAtEveryLevelMeetsAFullRoadFieldOfItsOwnSpeed)
{
    int seed = 0;
    for (PlayerCarData car : GameData::AllPlayerCarData()) {
        // The level is raised on a copy and never saved, since event racers are matched to the car
        // data passed in.
        for (car.carLevel = 1; car.carLevel <= GameData::MaximumCarLevel(); ++car.carLevel) {
            SCOPED_TRACE(fmt::format("{} level {}", car.carId, car.carLevel));
            Random::Seed(++seed);
            const Racers field = RaceSettings::GetEventRacers(AllTypes, car, 10);
            // Ten are asked for, but a field stops at six. The assertion also guards the indexing
            // below.
            ASSERT_EQ(field.size(), 6u);
            ExpectSoundField(field, AllTypes);
            for (int i = 0; i < 6; ++i) {
                const int lead = SpeedOf(*field[i]) - RacingSpeed(car.carId, car.carLevel);
                // The first three are drawn to be a match or faster, the rest around the player's
                // speed. For a player at 200 the first three lie within 195 to 230 and the others
                // within 171 to 229.
                EXPECT_THAT(lead, AllOf(Ge(i < 3 ? -5 : -29), Le(i < 3 ? 30 : 29)));
                EXPECT_THAT(field[i]->AbilityDatas, IsEmpty());
            }
        }
    }
    EXPECT_EQ(RaceSettings::GetEventRacers(AllTypes, GameData::AllPlayerCarData()[0], 5).size(), 5u);
}

TEST_F(RaceSettingsTest, EachLeagueFieldsItsOwnCarTypesWithinTheSpeedWindow)
{
    int seed = 0;
    for (const auto& league : GameData::GetLeagues()->LeagueDatas) {
        for (const auto& car : GameData::AllAvailableCars()) {
            // A car that shares no type with the league is not tried there.
            if (std::ranges::find_first_of(car->carTypes, league->leagueCarTypes) == car->carTypes.end())
                continue;
            Random::Seed(++seed);
            // Walks through the levels as the seed grows and stays within 1 and the car's maximum:
            // seed 7 with a maximum of 5 gives level 3.
            const int level = 1 + seed % GameData::GetMaximumUpgradableLevelOfCar(car->carRarity);
            SCOPED_TRACE(fmt::format("{} level {} in {}", car->CarID(), level, league->leagueId));
            const Racers field = RaceSettings::GetOpponentRacers(PlayerIn(car->CarID(), level), league->LeagueLevel, 5,
                                                                 league->leagueCarTypes);
            ASSERT_EQ(field.size(), 5u);
            ExpectSoundField(field, league->leagueCarTypes);
            for (const auto& racer : field) {
                // Both bounds are exclusive, so a player at 200 meets opponents from 161 to 209.
                EXPECT_THAT(SpeedOf(*racer) - RacingSpeed(car->CarID(), level), AllOf(Gt(-40), Lt(10)));
                EXPECT_THAT(BoosterIds(racer->AbilityDatas), AllOf(SizeIs(3), Contains("turbo_1")));
                // Boosters that unlock only in a higher league must not turn up, and those given
                // are at their first level.
                EXPECT_THAT(racer->AbilityDatas,
                            Each(AllOf(testing::Field(&PlayerBoosterData::collectableLevel, Le(league->LeagueLevel)),
                                       testing::Field(&PlayerBoosterData::boosterLevel, 1))));
            }
        }
    }
}

TEST_F(RaceSettingsTest, WithNoCarInTheWindowTheNearestInSpeedRaces)
{
    auto cars = GameData::AllAvailableCars();
    // Boss cars are never fielded, so they may not serve as the slowest or fastest car here.
    std::erase_if(cars, [](const auto& car) { return car->isPlayerBossCar; });
    std::ranges::stable_sort(cars, {}, [](const auto& car) { return GameData::GetSpeed(car->CarID(), 1); });
    const std::string slowest = cars.front()->CarID(), fastest = cars.back()->CarID();
    // League opponents are less than 10 faster than the player. A gap of 10 or more puts the only
    // car on offer outside that window and forces the fallback.
    ASSERT_GE(GameData::GetSpeed(fastest, 1), GameData::GetSpeed(slowest, 1) + 10);

    OfferOnly({fastest});
    const Racers field = RaceSettings::GetOpponentRacers(PlayerIn(slowest, 1), 1, 4, AllTypes);
    ASSERT_EQ(field.size(), 4u);
    for (const auto& racer : field)
        EXPECT_EQ(SpeedOf(*racer), GameData::GetSpeed(fastest, 1));

    LogCapture log;
    // Without any permitted type there is no nearest car either: the field stays empty and one
    // error is logged.
    EXPECT_THAT(RaceSettings::GetOpponentRacers(PlayerIn(slowest, 1), 1, 4, {}), IsEmpty());
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST_F(RaceSettingsTest, KeptOpponentsAreCompletedWithoutTouchingTheRivalPool)
{
    const auto namesake = LeaderBoardController::tenThousundOpponents().front();
    // The player takes the name of a rival in the pool, so that the kept opponent below clashes
    // with it.
    PlayerProfile::SetNickNameWithId(namesake->racerName);
    const Racers kept = RaceSettings::GetTutorialOpponentRacersFromCarId({"s_5", "s_12"});
    kept[0]->leaderboardRacerInfo = namesake;
    kept[1]->leaderboardRacerInfo = nullptr;

    RaceSettings::CompleteRacers(kept);
    // The clash is settled by renaming the opponent's own record. The pool's entry keeps its name,
    // so the two can't be the same object after completion.
    EXPECT_EQ(kept[0]->leaderboardRacerInfo->racerName, "Rival");
    EXPECT_EQ(namesake->racerName, PlayerProfile::RealName());
    // An opponent without a record is given one.
    EXPECT_TRUE(kept[1]->leaderboardRacerInfo);
    EXPECT_EQ(kept[1]->pollPosition, 0);

    const Racers event = RaceSettings::CompleteEventRacer(
        {{"id", "s_5", {}, "de", 70, "Kim", 4, 2, "", 0, {{"slick_1", 3}, {"turbo_1", 5}}}});
    // The 4 in the event data becomes the start position. Name, trophies and flag move into the
    // racer's record, and the boosters keep their order and levels.
    EXPECT_EQ(event.at(0)->pollPosition, 4);
    EXPECT_EQ(Json::Write(*event[0]->leaderboardRacerInfo), R"({"racerName":"Kim","trophy":70,"flag":"de"})");
    EXPECT_THAT(BoosterIds(event[0]->AbilityDatas), ElementsAre("slick_1", "turbo_1"));
    EXPECT_EQ(event[0]->AbilityDatas[1].boosterLevel, 5);
}

TEST_F(RaceSettingsTest, SimpleOpponentsGrowWithThePlayersBoosters)
{
    PlayerProfile::SetRaceCount(1);
    // After one race opponents still have no boosters; from the second on they draw on what the
    // player has collected.
    EXPECT_THAT(RaceSettings::GetRacerAbilities(), IsEmpty());
    PlayerProfile::SetRaceCount(2);
    for (const char* id : {"turbo_1", "sleep_1", "slick_1", "beam_01"})
        Collect(id);
    // Two boosters are fixed and come first, the third is chosen between the remaining two.
    // Repeating the draw makes a wrong choice likely to show.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(BoosterIds(RaceSettings::GetRacerAbilities()),
                    ElementsAre("sleep_1", "turbo_1", AnyOf("slick_1", "beam_01")));
}

TEST_F(RaceSettingsTest, TracksComeFromOpenLeaguesAndRepeatOnlyWhenTheyRunOut)
{
    const auto leagues = GameData::GetLeagues()->NormalLeagues();
    const auto first = leagues[0]->leagueTracks[0], second = leagues[1]->leagueTracks[0];
    const auto locked = leagues.back()->leagueTracks[0];
    LeaguesProfile::States states = LeaguesProfile::GetAllLeaguePlayerState();
    // Meeting the second league's conditions opens it, while the last league stays closed. The
    // states must be saved before tracks are drawn.
    LeaguesProfile::CompleteLeagueMission(states, leagues[1]->openingConditions);
    LeaguesProfile::SaveLeagueProfile(states);
    const RaceSettings::Tracks given{locked, first, second};

    // Two tracks are wanted but only one is used here, so it is repeated, with one lap each.
    EXPECT_THAT(RaceSettings::GetTracks(*leagues[0], given, 2, false), AllOf(SizeIs(2), Each(RaceTrack{first, 1})));
    PlayerProfile::SetRaceCount(1);
    // Now two open tracks are enough for two races: both appear, in either order and with two
    // laps, and the locked one never does.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(RaceSettings::GetTracks(*leagues[4], given, 2, false),
                    UnorderedElementsAre(RaceTrack{first, 2}, RaceTrack{second, 2}));
    // With the flag set, tracks come in the given order, locked or not, and start over when they
    // run out: the fourth is the first again.
    EXPECT_THAT(RaceSettings::GetTracks(*leagues[6], given, 4, true),
                ElementsAre(RaceTrack{locked, 1}, RaceTrack{first, 1}, RaceTrack{second, 1}, RaceTrack{locked, 1}));

    LogCapture log;
    // When nothing but a locked track is given, it is used all the same and the error is logged.
    EXPECT_THAT(RaceSettings::GetTracks(*leagues[0], {locked}, 1, false), ElementsAre(RaceTrack{locked, 1}));
    EXPECT_THAT(log.errors, ElementsAre("Race Settings 678 GetTrack is Bug"));
    EXPECT_THAT(RaceSettings::GetTracks(*leagues[0], {}, 1, true), IsEmpty());
}

TEST_F(RaceSettingsTest, CarsByRarityAreDistinctAndNeverThePlayers)
{
    ASSERT_EQ(GameData::FindCar("s_1")->carRarity, CarRarity::Common);
    for (const std::string& id : RaceSettingExtensionMethods::GetSameTypeCars("s_1", 3, 0, false))
        EXPECT_EQ(GameData::FindCar(id)->carRarity, CarRarity::Common);

    OfferOnly({"s_1", "s_5", "s_72", "b_5"});
    // Four cars are on offer, one of them the player's, so a draw of three must return exactly the
    // others.
    EXPECT_THAT(RaceSettingExtensionMethods::GetSameTypeCars("s_1", 3, 1, false),
                UnorderedElementsAre("s_5", "s_72", "b_5"));
    // Those three can't fill a draw of four, which throws instead of repeating a car.
    EXPECT_THROW(RaceSettingExtensionMethods::GetSameTypeCars("s_1", 4, 0, true), std::invalid_argument);
}
