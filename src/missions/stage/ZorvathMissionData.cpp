/*
 * Holds the steps the missions share: finding the player's place from the cars' z positions, and
 * writing place, time and status to the mission's tab. The tab must be assigned before these run.
 */
#include "missions/stage/ZorvathMissionData.h"

#include "engine/ui/Label.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

bool ZorvathMissionData::UpdatePosition()
{
    const float playerZ = GameController::PlayerCar()->Position().z;
    const RaceEntity::Records& records = GameController::RaceEntity->CarsStatistics;
    const int total = int(records.size());
    // A car that is level with the player counts as ahead.
    const auto isBehind = [&](const auto& record) { return !record->Car || record->Car->Position().z < playerZ; };
    // The player's own record is not behind itself, so the leader gets place 1. With 6 records and
    // 4 behind, the place is 2; a record without a car counts as behind.
    const int place = total - int(std::ranges::count_if(records, isBehind));
    // The total is compared too, because the label shows both numbers.
    if (place == currentPlayerPole && total == totalRacerCount)
        return false;

    currentPlayerPole = place;
    totalRacerCount = total;
    missionViewerTab->poleText->SetText(fmt::format("{}/{}", place, total));
    return true;
}

void ZorvathMissionData::SetTargetPole(int target) const
{
    missionViewerTab->isPole = true;
    missionViewerTab->TargetPolePosition = target;
}

void ZorvathMissionData::ShowPoleLabel() const
{
    missionViewerTab->poleText->SetActive(true);
}

void ZorvathMissionData::ShowTimerPanel() const
{
    missionViewerTab->remainingTime->GetObject()->Parent()->SetActive(true);
}

void ZorvathMissionData::WriteTimer(float seconds) const
{
    // Rounded up, so 0.2 seconds still show as 1 and 0 appears only when the time is up; negative
    // times show 0.
    missionViewerTab->remainingTime->SetText(std::to_string(int(std::ceil(std::max(seconds, 0.0f)))));
}

void ZorvathMissionData::WriteStageTime() const
{
    WriteTimer(float(StageController::Instance()->GetRemainingTimeToCompleteStage()));
}

void ZorvathMissionData::ShowStageTimer() const
{
    if (!showTimer)
        return;
    ShowTimerPanel();
    WriteStageTime();
}

void ZorvathMissionData::AnnounceStanding() const
{
    StageController::Instance()->OnRaceRankChanged.SafeInvoke();
    UpdateStatusIcon();
}

void ZorvathMissionData::UpdateStatusIcon() const
{
    if (StageController::IsStageRunning())
        missionViewerTab->SetMissionStatusView();
}
