/*
 * Puts stage time, current place and target place on the tab, and passes the place on to it only
 * when UpdatePosition reports a change.
 */
#include "missions/stage/ZorvathBossRaceMission.h"

#include "missions/stage_ui/MissionViewerTab.h"

void ZorvathBossRaceMission::InitView()
{
    ShowStageTimer();
    missionViewerTab->isBossRace = true;
    missionViewerTab->SetMissionView(*this);
    SetTargetPole(targetEndPole);
    ShowPoleLabel();
}

void ZorvathBossRaceMission::ExecuteMission()
{
    if (UpdatePosition())
        missionViewerTab->CurrentPolePosition = currentPlayerPole;
    WriteStageTime();
    AnnounceStanding();
}
