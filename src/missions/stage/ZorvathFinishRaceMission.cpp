/*
 * Tracks the player's place with any place as the target, and shows the stage time only when
 * showTimer is set.
 */
#include "missions/stage/ZorvathFinishRaceMission.h"

#include "missions/stage_ui/MissionViewerTab.h"

void ZorvathFinishRaceMission::InitMission()
{
    missionViewerTab->SetMissionView(*this);
}

void ZorvathFinishRaceMission::InitView()
{
    ShowPoleLabel();
    SetTargetPole(AnyPole);
    ShowStageTimer();
}

void ZorvathFinishRaceMission::ExecuteMission()
{
    UpdatePosition();
    AnnounceStanding();
    if (showTimer)
        WriteStageTime();
}
