/*
 * Joins a stage's definition with what is decided from it once, at construction: the light and the
 * mission. The getters read the stored definition, while the two static functions build missions
 * without needing a stage.
 */
#pragma once

#include "data/stages/LightCondition.h"
#include "data/stages/MissionInfo.h"

// A forward declaration is enough, as the header only handles shared pointers to missions.
class ZorvathMissionData;

/// A stage about to be run: its definition, with the light settled and the mission built.
struct StageInfo {
    // Leaves missionData empty, whereas the constructor below puts exactly one mission in it.
    StageInfo() = default;
    explicit StageInfo(const MissionInfo& info);

    ::LightCondition LightCondition = ::LightCondition::Sunrise;
    // A copy, so later changes to the source definition do not reach this stage.
    MissionInfo missionInfo;
    std::vector<std::shared_ptr<ZorvathMissionData>> missionData;

    float GetSlolomDistance() const { return missionInfo.slolomDistance; }
    bool NotCoinSpawn() const { return missionInfo.notCoinSpawn; }
    float GetModifierAtMaxDistanceAhead() const { return missionInfo.modifierAtMaxDistanceAhead; }
    float GetModifierAtMaxDistanceBehind() const { return missionInfo.modifierAtMaxDistanceBehind; }
    StageDifficulty GetStageDifficulty() const { return missionInfo.stageDifficulty; }
    bool HavePitStop() const { return missionInfo.havePitStop; }
    float GetStageTime() const { return missionInfo.stageTime; }
    int GetOpponentHardness() const { return missionInfo.opponentBoosterHardness; }
    TraficState GetTraficState() const { return missionInfo.traficState; }

    // The result is not null even for a definition without a goal, which gets a finish goal
    // instead.
    static std::shared_ptr<ZorvathMissionData> GetZorvathMissionData(const MissionInfo& info);
    /// A random mission of that difficulty with another id than `idToAvoid`.
    static std::shared_ptr<ZorvathMissionData> GetMissionData(MissionDifficulty difficulty,
                                                              const std::string& idToAvoid);
};
