/*
 * Judges the player's place in each frame and, in the timed form, how long it has been held. The
 * countdown runs only while the place is good enough, and `completed` latches the win.
 */
#include "missions/stage/ZorvathRaceMission.h"

#include "missions/stage_ui/MissionViewerTab.h"

void ZorvathRaceMission::InitView()
{
    missionViewerTab->SetMissionView(*this);
    SetTargetPole(targetEndPole);
    ShowPoleLabel();
    if (haveTime) {
        ShowTimerPanel();
        WriteTimer(timeToComplete);
    }
    ShowStageTimer();
}

void ZorvathRaceMission::ExecuteMission()
{
    if (UpdatePosition())
        missionViewerTab->CurrentPolePosition = currentPlayerPole;

    if (haveTime) {
        if (currentPlayerPole <= targetEndPole) {
            _remainigTime -= Time::Delta();
            completed = completed || _remainigTime <= 0;
        } else {
            // Losing the place before the win restarts the count: with 10 seconds to hold,
            // dropping out at 3 puts it back to 10.
            _remainigTime = completed ? 0 : timeToComplete;
        }
        WriteTimer(_remainigTime);
    } else if (showTimer) {
        WriteStageTime();
    }
    AnnounceStanding();
}

std::string ZorvathRaceMission::GetDescription() const
{
    if (haveTime)
        return fmt::format("Stay in the top {} for {} seconds", targetEndPole, timeToComplete);
    return targetEndPole == 1 ? "Win the race" : fmt::format("Finish the race in top {}", targetEndPole);
}
