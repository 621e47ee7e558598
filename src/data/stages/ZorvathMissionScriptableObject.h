#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/assets/Assets.h"

/// The three stage lists. The realtime database may replace them at start-up.
struct ZorvathMissionScriptableObject : Asset {
    /// The normal stages, which cycle by level.
    std::vector<MissionInfo> missionInfos;
    std::vector<MissionInfo> onboardingMission;
    std::vector<MissionInfo> bossMission;

    RECORD(ZorvathMissionScriptableObject, missionInfos, onboardingMission, bossMission)
};
