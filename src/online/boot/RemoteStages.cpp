/*
 * Checks stage lists from the database and swaps them in for the built-in ones. Apply finds the
 * row for a key, parses the value and runs that row's check, which tests the list as a whole and
 * each stage in it. A list is replaced entirely or not at all, so one bad stage keeps the built-in
 * list while the other keys can still succeed.
 */
#include "online/boot/RemoteStages.h"

#include "data/GameData.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "menu/hub/RaceView.h"

namespace {

using Stages = std::vector<MissionInfo>;

constexpr size_t OnboardingStages = 2;
constexpr int LastPlace = 6;
constexpr int MostTricks = 1000;

// Both ends count as inside, and a NaN fails because its comparisons are false.
template <class T>
bool Within(T value, T min, T max)
{
    return value >= min && value <= max;
}

bool HasKnownChoices(const MissionInfo& stage)
{
    // These ranges name the first and last enumerators, so a value added outside them is refused
    // until the range is widened.
    return Within(stage.cityEnumValue, CityEnumValue::Osaka, CityEnumValue::LA) &&
           Within(stage.lightCondition, StageConditionLight::Random, StageConditionLight::Night) &&
           Within(stage.traficState, TraficState::NoTrafic, TraficState::High) &&
           Within(stage.stageDifficulty, StageDifficulty::VeryEasy, StageDifficulty::VeryHard) &&
           Within(stage.opponentBoosterHardness, 0, 3);
}

/// What a stage has no use for may be left at 0.
bool HasSoundNumbers(const MissionInfo& stage)
{
    // With traffic the distance must be 20 to 100; without it 0 passes too.
    const float closestTraffic = stage.traficState == TraficState::NoTrafic ? 0 : 20;
    const float slowestOpponent = stage.dontUseOpponent ? 0 : 0.1f;
    // The mission must fit in its stage: for a stage of 60 seconds, a mission time of 61 fails.
    return Within(stage.stageTime, 5.0f, 600.0f) && Within(stage.missionTime, 0.0f, stage.stageTime) &&
           Within(stage.slolomDistance, closestTraffic, 100.0f) &&
           Within(stage.modifierAtMaxDistanceAhead, slowestOpponent, 3.0f) &&
           Within(stage.modifierAtMaxDistanceBehind, slowestOpponent, 3.0f) &&
           Within(stage.targetPolePosition, 0, LastPlace) && Within(stage.targetNearMissCount, 0, MostTricks) &&
           Within(stage.targetOverTakeCount, 0, MostTricks);
}

bool IsSound(const MissionInfo& stage)
{
    return HasKnownChoices(stage) && HasSoundNumbers(stage);
}

bool IsNormalStage(const MissionInfo& stage)
{
    const bool hasGoal = stage.targetPolePosition > 0 || stage.targetNearMissCount > 0 || stage.targetOverTakeCount > 0;
    return IsSound(stage) && hasGoal && !stage.isBossRace;
}

// A lesson may lack a goal, but it must still have sound numbers and not be a boss race.
bool IsOnboardingStage(const MissionInfo& stage)
{
    const bool isLesson = stage.isOnboardingFirst || stage.isOnboardingSecond;
    return IsNormalStage(stage) || (IsSound(stage) && isLesson && !stage.isBossRace);
}

bool IsBossStage(const MissionInfo& stage)
{
    return IsSound(stage) && stage.isBossRace && stage.targetPolePosition > 0 && !stage.dontUseOpponent &&
           GameData::GetBossScriptableObject(stage.bossId);
}

bool FitsNormalList(const Stages& stages)
{
    // all_of is true for an empty list, hence the separate check.
    return !stages.empty() && std::ranges::all_of(stages, IsNormalStage);
}

bool FitsOnboardingList(const Stages& stages)
{
    return stages.size() >= OnboardingStages && std::ranges::all_of(stages, IsOnboardingStage);
}

bool FitsBossList(const Stages& stages)
{
    // Each boss id needs a stage of its own, except the marker for all bosses beaten, which is no
    // boss.
    const auto hasStage = [&](const std::string& bossId) {
        return bossId == RaceView::AllBossesBeaten || Lists::Contains(stages, bossId, &MissionInfo::bossId);
    };
    return std::ranges::all_of(stages, IsBossStage) && std::ranges::all_of(RaceView::allBossIds, hasStage);
}

struct StageList {
    std::string_view key;
    // A member pointer, so Apply can write to the right list without a branch per key.
    Stages ZorvathMissionScriptableObject::*stages;
    bool (*fits)(const Stages&);
};

constexpr StageList StageLists[]{
    {"OnboardingMission", &ZorvathMissionScriptableObject::onboardingMission, FitsOnboardingList},
    {"BossMission", &ZorvathMissionScriptableObject::bossMission, FitsBossList},
    {"NormalMission", &ZorvathMissionScriptableObject::missionInfos, FitsNormalList},
};

} // namespace

bool RemoteStages::Apply(std::string_view key, std::string_view value)
{
    const StageList* list = std::ranges::find(StageLists, key, &StageList::key);
    if (list == std::end(StageLists)) {
        Log::Debug("Cant Fin");
        return false;
    }
    auto stages = Json::Parse<Stages>(value);
    // Parsing and checking both come before the move, so a refusal leaves the stages in use
    // untouched.
    if (!stages || !list->fits(*stages)) {
        Log::Warning("The database's {} cannot be played, so the built-in stages stay", key);
        return false;
    }
    (*GameData::GetMissionScriptableObject()).*list->stages = std::move(*stages);
    return true;
}
