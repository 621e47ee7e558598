/*
 * Turns the stage's mission definitions into running copies when the stage starts, executes them
 * each frame while executeMission is set, and evaluates them and removes their views when the
 * stage completes. Init must be called again for each further stage, because completion ends in
 * Dispose. The list is kept after that, so the queries still answer from the final values.
 */
#include "missions/stage/MissionControllerZorvaths.h"

#include "core/util/LogHelper.h"
#include "missions/stage/FindMission.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "missions/stage/ZorvathRageMission.h"
#include "missions/stage_ui/MissionViewer.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "vehicles/driving/DrivingTypeControl.h"

REFLECT(MissionControllerZorvaths)

namespace {

Ref<MissionControllerZorvaths> instance;

} // namespace

Ref<MissionControllerZorvaths> MissionControllerZorvaths::Instance()
{
    if (!instance)
        instance = Object::Create("MissionControllerZorvaths")->AddComponent<MissionControllerZorvaths>();
    return instance;
}

void MissionControllerZorvaths::Init()
{
    // Drops earlier subscriptions first, so that calling Init twice doesn't handle a stage twice.
    Dispose();
    StageController::OnStageStartedMissionView.Add(this, &MissionControllerZorvaths::HandleStageStarted);
    StageController::OnStageCompleted.Add(this, &MissionControllerZorvaths::HandleStageFinished);
}

void MissionControllerZorvaths::Dispose()
{
    StageController::OnStageStartedMissionView.RemoveAll(this);
    StageController::OnStageCompleted.RemoveAll(this);
}

bool MissionControllerZorvaths::UseBooster() const
{
    return std::ranges::any_of(currentMissionOfStage, &ZorvathMissionData::useBooster);
}

bool MissionControllerZorvaths::IsMissionsSuccess() const
{
    return std::ranges::all_of(currentMissionOfStage, &ZorvathMissionData::IsMissionSuccesfull);
}

bool MissionControllerZorvaths::IsBossMission() const
{
    return FindMission<ZorvathBossRaceMission>(currentMissionOfStage) != nullptr;
}

bool MissionControllerZorvaths::IsOverTakeOrNearMissMission() const
{
    return FindMission<ZorvathRageMission>(currentMissionOfStage) != nullptr;
}

void MissionControllerZorvaths::HandleStageStarted()
{
    std::vector<std::shared_ptr<ZorvathMissionData>> missions;
    // Clones take the progress of the race, so the stage's own definitions stay unchanged for
    // another start.
    for (const auto& definition : StageController::Instance()->stageInfo.missionData)
        missions.push_back(definition->Clone());
    LogHelper::LogDebug(fmt::format("Current Mission Count {}", missions.size()));

    MissionViewer& viewer = *GamePlayUi::Instance()->missionViewer;
    viewer.ClearMissionView();
    for (const auto& mission : missions) {
        // The tab has to be there first, because InitMission and InitView write to it.
        mission->missionViewerTab = viewer.GetMissionView(mission);
        mission->InitMission();
        mission->InitView();
    }
    currentMissionOfStage = std::move(missions);
}

void MissionControllerZorvaths::OnFrame()
{
    if (!executeMission)
        return;
    for (const auto& mission : currentMissionOfStage)
        mission->ExecuteMission();
    // Runs after the missions, so they see a tick in the frame after it was worked out.
    CalculateExecuteInterval();
}

void MissionControllerZorvaths::CalculateExecuteInterval()
{
    // With an interval of 1 and frames of 0.4 seconds, the rest goes 0.6, 0.2, -0.2: the third
    // frame ticks. The count then restarts at 1, and the overshoot is not carried over.
    _interval -= Time::Delta();
    ExecuteActive = _interval <= 0;
    if (ExecuteActive)
        _interval = _defaultInterval;
}

void MissionControllerZorvaths::HandleStageFinished()
{
    executeMission = false;
    DrivingTypeControl::Instance->DriveType = DrivingTypeControl::DrivingType::None;
    for (const auto& mission : currentMissionOfStage) {
        mission->EvaluateFinishedMission();
        Log::Debug("Remove Mission View");
        GamePlayUi::Instance()->missionViewer->RemoveMissionView(mission);
    }
    Dispose();
}
