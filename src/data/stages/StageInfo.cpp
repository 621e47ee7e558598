/*
 * Turns a stage definition into a stage that can be run. The StageInfo constructor settles the
 * light and has GetZorvathMissionData build the mission: GoalOf picks the goal, then the settings
 * common to all goals are copied onto it. GetMissionData is a separate path that needs no
 * definition and draws from a small pool scaled by difficulty.
 */
#include "data/stages/StageInfo.h"

#include "core/util/Collections.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "missions/stage/ZorvathFinishRaceMission.h"
#include "missions/stage/ZorvathHealtMission.h"
#include "missions/stage/ZorvathRaceMission.h"
#include "missions/stage/ZorvathRageMission.h"

namespace {

using Mission = std::shared_ptr<ZorvathMissionData>;

LightCondition SettleLight(StageConditionLight light)
{
    switch (light) {
    case StageConditionLight::Sunrise: return LightCondition::Sunrise;
    case StageConditionLight::Daylight: return LightCondition::Daylight;
    case StageConditionLight::Sunset: return LightCondition::Sunset;
    case StageConditionLight::Night: return LightCondition::Night;
    // Random lands here, as does a value outside the enum. Night is 3, so the bounds are 0 and 4,
    // with the upper one treated as exclusive. The cast relies on the lights being numbered
    // without gaps.
    default: return LightCondition(Random::Range(0, int(LightCondition::Night) + 1));
    }
}

Mission BeatBoss(const std::string& bossCarId, int position)
{
    auto mission = std::make_shared<ZorvathBossRaceMission>();
    mission->bossCarId = bossCarId;
    mission->targetEndPole = position;
    return mission;
}

Mission NearMisses(int count)
{
    auto mission = std::make_shared<ZorvathRageMission>();
    mission->targetNearMissCount = count;
    return mission;
}

Mission Overtakes(int count)
{
    auto mission = std::make_shared<ZorvathRageMission>();
    // The type is the same as in NearMisses, so this flag is what tells the two goals apart.
    mission->isOvertake = true;
    mission->targetOvertakeAmount = count;
    return mission;
}

Mission Position(int position, bool mustHold, float holdSeconds)
{
    auto mission = std::make_shared<ZorvathRaceMission>();
    mission->targetEndPole = position;
    mission->haveTime = mustHold;
    mission->timeToComplete = holdSeconds;
    return mission;
}

Mission GoalOf(const MissionInfo& info)
{
    if (info.isBossRace)
        return BeatBoss(info.bossId, info.targetPolePosition);
    if (info.isOnboardingFirst)
        return std::make_shared<ZorvathHealtMission>();
    if (info.isOnboardingSecond)
        return std::make_shared<ZorvathFinishRaceMission>();
    // The order of the checks decides when several targets are set: with 5 near misses and 3
    // overtakes, the goal is the near misses and the overtakes are ignored.
    if (info.targetNearMissCount > 0)
        return NearMisses(info.targetNearMissCount);
    if (info.targetOverTakeCount > 0)
        return Overtakes(info.targetOverTakeCount);
    if (info.targetPolePosition > 0)
        return Position(info.targetPolePosition, info.haveTime, info.missionTime);
    // Reached when no flag is set and all three targets are zero or less. A plain finish goal is
    // returned so that the caller can write to the mission without a null check.
    Log::Error("Bug");
    return std::make_shared<ZorvathFinishRaceMission>();
}

} // namespace

// A random light is drawn once, here. Read the LightCondition member afterwards, since
// missionInfo.lightCondition still says Random.
StageInfo::StageInfo(const MissionInfo& info)
    : LightCondition(SettleLight(info.lightCondition)), missionInfo(info), missionData{GetZorvathMissionData(info)}
{}

Mission StageInfo::GetZorvathMissionData(const MissionInfo& info)
{
    Mission mission = GoalOf(info);
    mission->showTimer = info.showTimer;
    mission->useBooster = info.useBooster;
    mission->dontUseOpponent = info.dontUseOpponent;
    return mission;
}

Mission StageInfo::GetMissionData(MissionDifficulty difficulty, const std::string& idToAvoid)
{
    // Light, Middle and Heavy give amounts of 5, 10 and 15 and positions of 3, 2 and 1.
    const int amount = 5 * (int(difficulty) + 1);
    const int position = 3 - int(difficulty);
    std::vector<Mission> candidates{Position(position, false, 0), Position(position, true, 0), Overtakes(amount),
                                    NearMisses(amount)};
    // Ids follow the place in the pool, "1" to "4", and are given before the filter so that they
    // mean the same on every call. Reordering the candidates would change which mission idToAvoid
    // rules out.
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i]->missionId = std::to_string(i + 1);
    // At most one candidate matches, so at least three remain for the draw.
    std::erase_if(candidates, [&](const Mission& mission) { return mission->missionId == idToAvoid; });
    return ArrayExtensions::RandomChoice(candidates);
}
