/*
 * Tests which missions are dealt, when a period ends and what the mission texts say. ResetMissions
 * replaces the set, CheckMissionPeriod decides by the IndependentClock whether that is due, and
 * ChangeMission swaps one mission without touching the period. A draw has more than one valid
 * outcome, so the tests repeat it and assert rules that must hold whatever comes. The text test
 * needs no stored missions, while the last test sends a race and its retry through the
 * controller's tracking.
 */
#include "missions/menu/MissionController.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "engine/base/DateTime.h"
#include "missions/menu/MissionCreator.h"
#include "missions/menu/MissionDescriptionCreator.h"
#include "missions/menu/MissionProfile.h"
#include "services/clock/IndependentClock.h"

#include <set>

using namespace testing;

namespace {

std::vector<MissionType> TypesOf(const std::vector<MissionData>& missions = MissionProfile::GetAllCurrentMissions())
{
    std::vector<MissionType> types;
    std::ranges::transform(missions, std::back_inserter(types), &MissionData::MissionType);
    return types;
}

void GiveCards(const std::string& carId)
{
    // The stored record is copied, changed and saved back, so its other fields stay as they were.
    // The car needs an existing record, since the result is dereferenced straight away.
    PlayerCarData car = *PlayerProfile::GetPlayerCarData(carId);
    car.carCollectedAmount = 3;
    PlayerProfile::SavePlayerCarData(car, false);
}

void GiveBoosterCards(const std::string& boosterId)
{
    PlayerBoosterData booster = *PlayerProfile::GetPlayerAbilityData(boosterId);
    booster.abilityCollected = 2;
    PlayerProfile::SavePlayerAbilityData(booster, false);
}

} // namespace

TEST(MissionDraws, TheStarterSetComesOnceThenFiveTypesFromThePlayersOwnCarsAndBoosters)
{
    LogIn();
    int resets = 0;
    // The handler captures a local counter by reference while the event is static, hence the Clear
    // at the end: a later reset would otherwise write to a variable that is gone.
    MissionProfile::OnMissionReset.Add([&] { ++resets; });

    MissionProfile::ResetMissions();
    const std::vector<MissionData> starters = MissionProfile::GetAllCurrentMissions();
    // UseBooster appears twice in the starter set, unlike the later draws, where five distinct
    // types are required.
    EXPECT_THAT(TypesOf(starters), ElementsAre(MissionType::Race, MissionType::UseBooster, MissionType::RaceWithCar,
                                               MissionType::UseBooster, MissionType::WinWithTargetPole));
    EXPECT_EQ(Preferences::GetString("0mission_id"), "TutorialMissionId");
    EXPECT_EQ(starters[1].boostedId, "turbo_1");
    EXPECT_EQ(starters[2].carId, "s_1");
    EXPECT_EQ(Preferences::GetInt("IsDefaultMissionsUsed"), 1);
    // The end is stored as text, so it is parsed and held against the independent clock. The
    // tolerance of 0.01 hours, 36 seconds, covers the time the test itself takes.
    const TimeSpan period = *DateTime::TryParse(MissionProfile::MissionEndTime()) - IndependentClock::Now();
    EXPECT_NEAR(period.TotalHours(), 24, 0.01);
    EXPECT_THAT(CloudRecords()["*M"], HasSubstr("TutorialMissionId"));
    EXPECT_EQ(resets, 1);

    // From here s_4, s_14 and slick_1 hold collected cards, and the draws must name these instead
    // of the starters' s_1 and turbo_1.
    GiveCards("s_4");
    GiveCards("s_14");
    GiveBoosterCards("slick_1");
    // One draw could meet the rules by luck, so eight are made; with the starter reset that gives
    // the nine events counted below.
    for (int period = 0; period < 8; ++period) {
        MissionProfile::ResetMissions();
        const std::vector<MissionData> drawn = MissionProfile::GetAllCurrentMissions();
        ASSERT_THAT(drawn, SizeIs(5));
        const std::vector<MissionType> types = TypesOf(drawn);
        EXPECT_THAT(std::set(types.begin(), types.end()), SizeIs(5)) << "five types";
        for (const MissionData& mission : drawn) {
            EXPECT_NE(mission.missionId, "TutorialMissionId");
            if (mission.MissionType == MissionType::RaceWithCar || mission.MissionType == MissionType::WinWithCar)
                EXPECT_THAT(mission.carId, AnyOf("s_4", "s_14"));
            if (mission.MissionType == MissionType::UseBooster)
                EXPECT_EQ(mission.boostedId, "slick_1");
        }
    }
    EXPECT_EQ(resets, 9);
    MissionProfile::OnMissionReset.Clear();
}

TEST(MissionDraws, OnlyTheIndependentClockEndsAPeriod)
{
    const auto missions = MissionController::Instance();
    missions->CheckMissionPeriod();
    const std::string firstId = MissionProfile::GetAllCurrentMissions().at(0).missionId;
    EXPECT_EQ(firstId, "TutorialMissionId") << "a profile without a period end starts one";

    // The device clock jumps years ahead and the set must stay, so moving the device's date
    // forward brings no new missions. The source is put back before the remaining checks.
    DateTime::SetSource([] { return DateTime(2040, 1, 1); });
    missions->CheckMissionPeriod();
    EXPECT_EQ(MissionProfile::GetAllCurrentMissions().at(0).missionId, firstId) << "the device's clock moved on";
    DateTime::SetSource({});

    // 23.9 hours stays inside the 24-hour period and a further 0.2 makes 24.1, so the period runs
    // out between the two checks.
    IndependentClock::Advance(TimeSpan::FromHours(23.9));
    missions->CheckMissionPeriod();
    EXPECT_EQ(MissionProfile::GetAllCurrentMissions().at(0).missionId, firstId);
    IndependentClock::Advance(TimeSpan::FromHours(0.2));
    missions->CheckMissionPeriod();
    EXPECT_NE(MissionProfile::GetAllCurrentMissions().at(0).missionId, firstId);

    MissionProfile::SetMissionEndTime("soon");
    missions->CheckMissionPeriod();
    EXPECT_TRUE(DateTime::TryParse(MissionProfile::MissionEndTime())) << "an end that does not read starts a period";
}

TEST(MissionDraws, TheStageGameKeepsNoMenuMissions)
{
    // Creating the controller and letting frames pass must not deal a set here; the test above
    // gets its set by calling CheckMissionPeriod.
    MissionController::Instance();
    RunFrames(3);
    EXPECT_THAT(MissionProfile::GetAllCurrentMissions(), IsEmpty());
}

TEST(MissionDraws, AChangedMissionIsOfATypeTheSetLacked)
{
    // The first list is what the player holds, the second the types that may replace its first
    // mission. Race is removed in both cases yet is not among the replacements, so the dropped
    // type cannot return at once.
    const struct {
        std::vector<MissionType> set;
        std::set<MissionType> comes;
    } cases[] = {
        {{MissionType::Race, MissionType::UseBooster, MissionType::RaceWithCar, MissionType::UseBooster,
          MissionType::WinWithTargetPole},
         {MissionType::UseAllBooster, MissionType::WinWithCar}},
        {{MissionType::Race, MissionType::UseBooster, MissionType::UseAllBooster, MissionType::RaceWithCar,
          MissionType::WinWithCar},
         {MissionType::WinWithTargetPole}},
    };
    const auto missions = MissionController::Instance();
    for (const auto& [set, comes] : cases) {
        // The first case permits two types, so repeated rounds give a wrong pick more chances to
        // show.
        for (int round = 0; round < 6; ++round) {
            MissionProfile::DeleteAllMissions();
            for (const MissionType type : set) {
                MissionData mission;
                // Type plus current count keeps ids apart when a type occurs twice: in the first
                // case the two UseBooster missions, type value 2, become m21 and m23.
                mission.missionId =
                    "m" + std::to_string(int(type)) + std::to_string(MissionProfile::CurrentMissionCount());
                mission.MissionType = type;
                MissionProfile::AddANewMission(mission, false);
            }
            MissionProfile::SetMissionEndTime("2030-01-01 00:00:00");
            missions->ChangeMission(MissionProfile::GetAllCurrentMissions().front());
            const std::vector<MissionType> after = TypesOf();
            // The size is asserted first because back() needs a non-empty list. The new mission is
            // expected at the end, not in the place of the one removed.
            ASSERT_THAT(after, SizeIs(5));
            EXPECT_THAT(comes, Contains(after.back()));
            EXPECT_EQ(MissionProfile::MissionEndTime(), "2030-01-01 00:00:00");
        }
    }
}

TEST(MissionTexts, EachTypeNamesItsCountCarOrBooster)
{
    const auto make = [](MissionType type, int target, int done, std::string car = "-", std::string booster = "-") {
        MissionData mission;
        mission.MissionType = type;
        mission.missionTargetCompleteCount = target;
        mission.missionCompletedCount = done;
        mission.carId = std::move(car);
        mission.boostedId = std::move(booster);
        return mission;
    };
    const std::string turbo = GameData::FindBooster("turbo_1")->AbilityName;
    const std::string kestrel = GameData::FindCar("s_4")->m_carName;
    // The description states the full target, the second text what remains: 20 with 2 done gives
    // 18. Spaces are compared exactly. The car s_999 appears by its id instead of a name, and type
    // 17 gives empty texts.
    const struct {
        MissionData mission;
        std::string description, needed;
    } cases[] = {
        {make(MissionType::Race, 25, 0), "Race 25 times", "Race 25times "},
        {make(MissionType::WinWithTargetPole, 5, 1), "Win 5 times", "Win 4times "},
        {make(MissionType::UseAllBooster, 1, 0), "Fire boosters 1 times", "Fire boosters 1times "},
        {make(MissionType::UseBooster, 20, 2, "-", "turbo_1"), "Fire " + turbo + " 20 times",
         "Fire " + turbo + " 18times"},
        {make(MissionType::RaceWithCar, 9, 3, "s_4"), "Race with " + kestrel + " 9 times",
         "Race with " + kestrel + " 6times "},
        {make(MissionType::WinWithCar, 5, 3, "s_4"), "Win with  " + kestrel + " 5 times",
         "Win with " + kestrel + " 2times"},
        {make(MissionType::RaceWithCar, 3, 0, "s_999"), "Race with s_999 3 times", "Race with s_999 3times "},
        {make(MissionType(17), 3, 0), "", ""},
    };
    for (const auto& [mission, description, needed] : cases) {
        EXPECT_EQ(mission.DescriptionOfRace(), description);
        EXPECT_EQ(mission.GetNeedElementsToCompleted(), needed) << description;
    }

    LogCapture log;
    // A finished mission has nothing left to ask for: 9 of 9 returns an empty text and also logs
    // an error, so callers should test for completion first.
    EXPECT_EQ(make(MissionType::RaceWithCar, 9, 9, "s_1").GetNeedElementsToCompleted(), "");
    EXPECT_TRUE(log.Contains("Error"));
}

TEST(MissionDraws, ARaceIsCountedOnceEvenWhenItsRetryReportsNoSetUp)
{
    MissionData mission;
    mission.missionId = "races";
    // A target of 10 leaves headroom, since a count capped at its target could hide a double
    // count.
    mission.missionTargetCompleteCount = 10;
    MissionProfile::AddANewMission(mission, false);
    const auto missions = MissionController::Instance();
    // Tracking starts once for two races. If evaluation left the tally standing, the second pass
    // would add 2 to the stored 1 and give 3, so EvaluateMissions has to use the tally up.
    missions->StartToTrack();
    missions->TrackRaceCount(1);
    missions->EvaluateMissions();
    // A boss retry reloads the race without a new set-up, and reports only itself.
    missions->TrackRaceCount(1);
    missions->EvaluateMissions();
    EXPECT_EQ(MissionProfile::GetAllCurrentMissions().at(0).missionCompletedCount, 2);
}
