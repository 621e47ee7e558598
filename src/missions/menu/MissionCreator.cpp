/*
 * Holds two fixed tables of missions and draws replacements from the larger one. Each table is
 * built on first use and keeps its missions by shared pointer, so a caller that receives one
 * shares it with the table. GetMissionData picks at random among the types the player lacks, then
 * fills in a car or booster from the ids it is given, which the Opened functions gather from the
 * player's collection. The setters at the end each change one field of a mission.
 */
#include "missions/menu/MissionCreator.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "engine/base/Guid.h"
#include "engine/base/Random.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

namespace {

// Stands in the car or booster column of a row that names none.
constexpr const char* None = "-";
// A car or booster mission names one of the player's opened ones, or these when there is none.
constexpr const char* FallbackCar = "s_1";
constexpr const char* FallbackBooster = "turbo_1";

// One line of a table, filled by position, so swapping two of the numbers still compiles. In
// {WinWithCar, 3, FallbackCar, None, 5, 5, 1, 0} the finish pole is 3 and the target 5, for 5
// keys, 1 diamond and no xp. Coins have no column, so coinCount keeps its default.
struct Row {
    MissionType type;
    int finishPole;
    const char* carId;
    const char* boostedId;
    int target, keys, diamonds, xp;
};

MissionCreator::Table Build(std::initializer_list<Row> rows)
{
    // Taken once, so all missions of a table end at the same moment, a day after the table was
    // built.
    const std::string end = IndependentClock::Now().AddDays(1).ToString();
    MissionCreator::Table table;
    for (const Row& row : rows) {
        auto& mission = *table.emplace_back(std::make_shared<MissionData>());
        // Made anew when the table is built, so these ids differ from one run of the program to
        // the next and must not be relied on as constants.
        mission.missionId = Guid::New();
        mission.MissionType = row.type;
        mission.finishPole = row.finishPole;
        mission.carId = row.carId;
        mission.boostedId = row.boostedId;
        mission.missionTargetCompleteCount = row.target;
        mission.keyCount = row.keys;
        mission.diamondCount = row.diamonds;
        mission.xp = row.xp;
        mission.missionEndTime = end;
    }
    return table;
}

using enum MissionType;

std::string PickOne(const std::vector<std::string>& ids, const char* fallback)
{
    // Relies on the upper bound being left out: with three ids the index has to stay within 0 to
    // 2. The empty list is handled first because it has no valid index.
    return ids.empty() ? fallback : ids[size_t(Random::Range(0, int(ids.size())))];
}

} // namespace

const MissionCreator::Table& MissionCreator::DefaultThreeMission()
{
    static const Table table = [] {
        Table starters = Build({
            {Race, -1, None, None, 1, 10, 1, 0},
            {UseBooster, -1, None, "turbo_1", 20, 5, 1, 0},
            {RaceWithCar, -1, "s_1", None, 9, 5, 1, 0},
            {UseBooster, -1, None, "slick_1", 10, 5, 1, 0},
            {WinWithTargetPole, 1, None, None, 5, 15, 3, 0},
        });
        // The first starter alone gets a fixed id, by which the missions lesson finds it, so the
        // single-race row has to stay at the front.
        starters.front()->missionId = GameData::TutorialMissionId;
        return starters;
    }();
    return table;
}

const MissionCreator::Table& MissionCreator::DefaultMissons()
{
    // The finish pole is -1 for types without a target place, and 1 to 3 for the winning types.
    // The fallback ids hold a place only: GetMissionData sets the car or booster anew when it
    // draws such a row.
    static const Table table = Build({
        {Race, -1, None, None, 10, 5, 1, 15},
        {Race, -1, None, None, 25, 10, 2, 20},
        {Race, -1, None, None, 50, 25, 3, 0},
        {UseBooster, -1, None, FallbackBooster, 10, 5, 1, 15},
        {UseBooster, -1, None, FallbackBooster, 20, 10, 2, 20},
        {UseBooster, -1, None, FallbackBooster, 30, 15, 3, 25},
        {UseAllBooster, -1, None, None, 30, 15, 1, 25},
        {UseAllBooster, -1, None, None, 40, 10, 2, 20},
        {UseAllBooster, -1, None, None, 50, 15, 3, 25},
        {RaceWithCar, -1, FallbackCar, None, 3, 5, 1, 20},
        {RaceWithCar, -1, FallbackCar, None, 6, 10, 2, 20},
        {RaceWithCar, -1, FallbackCar, None, 10, 15, 3, 20},
        {WinWithCar, 3, FallbackCar, None, 5, 5, 1, 0},
        {WinWithCar, 3, FallbackCar, None, 7, 10, 2, 20},
        {WinWithCar, 3, FallbackCar, None, 10, 15, 3, 20},
        {WinWithCar, 1, FallbackCar, None, 1, 5, 1, 15},
        {WinWithCar, 1, FallbackCar, None, 3, 10, 2, 20},
        {WinWithCar, 1, FallbackCar, None, 5, 15, 3, 25},
        {WinWithTargetPole, 1, None, None, 5, 15, 3, 25},
        {WinWithTargetPole, 2, None, None, 5, 10, 2, 20},
        {WinWithTargetPole, 3, None, None, 5, 5, 1, 15},
    });
    return table;
}

std::shared_ptr<MissionData> MissionCreator::GetMissionData(int /*playerCoin*/,
                                                            const std::vector<MissionType>& currnetMissionTypes,
                                                            const std::vector<std::string>& openedCarIds,
                                                            const std::vector<std::string>& openedBoosterId)
{
    std::vector<std::shared_ptr<MissionData>> candidates;
    // The filter goes by type, so one Race mission in the set rules out all three Race rows and
    // leaves 18 of the 21. WinWithCar fills six of those, twice as many as any other type.
    std::ranges::copy_if(DefaultMissons(), std::back_inserter(candidates), [&](const auto& mission) {
        return std::ranges::find(currnetMissionTypes, mission->MissionType) == currnetMissionTypes.end();
    });
    // Happens when the player's set covers every type in the table; the caller has to test for
    // null.
    if (candidates.empty())
        return nullptr;

    const std::shared_ptr<MissionData> chosen = candidates[size_t(Random::Range(0, int(candidates.size())))];
    if (chosen->MissionType == RaceWithCar || chosen->MissionType == WinWithCar)
        chosen->carId = PickOne(openedCarIds, FallbackCar);
    else if (chosen->MissionType == UseBooster)
        chosen->boostedId = PickOne(openedBoosterId, FallbackBooster);
    // The end set by the table counts from when that was built, so the day is counted afresh from
    // the moment of the draw.
    chosen->missionEndTime = IndependentClock::Now().AddDays(1).ToString();
    return chosen;
}

std::vector<std::string> MissionCreator::OpenedCars()
{
    std::vector<std::string> ids;
    // A car counts as opened once at least one has been collected; the boosters below follow the
    // same rule.
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount > 0)
            ids.push_back(car.carId);
    return ids;
}

std::vector<std::string> MissionCreator::OpenedBoosters()
{
    std::vector<std::string> ids;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.abilityCollected > 0)
            ids.push_back(booster.boosterID);
    return ids;
}

std::vector<std::string> MissionCreator::OpenedStreetCars()
{
    std::vector<std::string> street;
    for (const auto& regime : GameData::AllRegimes())
        if (regime->RegimeId() == GameData::StreetRegimeId)
            for (const auto& car : regime->AvailableCars())
                street.push_back(car->m_CarId);
    std::vector<std::string> ids = OpenedCars();
    // Filtering the opened cars, and not the regime's list, keeps their order and gives each entry
    // once even if the regime names a car twice.
    std::erase_if(ids, [&](const std::string& id) { return std::ranges::find(street, id) == street.end(); });
    return ids;
}

namespace MissionBuilder {

// Like the setters after it, this changes the mission passed in and returns the same reference, so
// calls can be nested: SetXp(SetCoin(mission, 50), 20) sets both fields on one mission.
MissionData& SetMissionEndTime(MissionData& mission, std::string value)
{
    mission.missionEndTime = std::move(value);
    return mission;
}
MissionData& SetMissionId(MissionData& mission, std::string value)
{
    mission.missionId = std::move(value);
    return mission;
}
MissionData& SetType(MissionData& mission, MissionType value)
{
    mission.MissionType = value;
    return mission;
}
MissionData& SetCoin(MissionData& mission, int value)
{
    mission.coinCount = value;
    return mission;
}
MissionData& SetDiamond(MissionData& mission, int value)
{
    mission.diamondCount = value;
    return mission;
}
MissionData& SetXp(MissionData& mission, int value)
{
    mission.xp = value;
    return mission;
}
MissionData& SetMissionKey(MissionData& mission, int value)
{
    mission.keyCount = value;
    return mission;
}
MissionData& SetCar(MissionData& mission, std::string value)
{
    mission.carId = std::move(value);
    return mission;
}
MissionData& SetBooseter(MissionData& mission, std::string value)
{
    mission.boostedId = std::move(value);
    return mission;
}
MissionData& SetFinishPole(MissionData& mission, int value)
{
    mission.finishPole = value;
    return mission;
}
MissionData& SetTargetCompleteCount(MissionData& mission, int value)
{
    mission.missionTargetCompleteCount = value;
    return mission;
}
// The value is stored as given, without being capped at the target.
MissionData& SetCompletedCount(MissionData& mission, int value)
{
    mission.missionCompletedCount = value;
    return mission;
}

} // namespace MissionBuilder
