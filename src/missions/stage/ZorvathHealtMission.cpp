/*
 * Keeps only the stage time current, if showTimer is set; the player's place is never worked out
 * here.
 */
#include "missions/stage/ZorvathHealtMission.h"

#include "missions/stage_ui/MissionViewerTab.h"

void ZorvathHealtMission::InitMission()
{
    missionViewerTab->SetMissionView(*this);
    SetTargetPole(AnyPole);
}

void ZorvathHealtMission::InitView()
{
    ShowStageTimer();
}

void ZorvathHealtMission::ExecuteMission()
{
    if (showTimer)
        WriteStageTime();
}
