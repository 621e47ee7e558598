/*
 * Counts overtakes or near misses, whichever `isOvertake` selects. InitMission subscribes to the
 * matching event and gives the tab its target, each event raises a count, and Refresh copies the
 * counts to the tab. EvaluateFinishedMission ends the subscription.
 */
#include "missions/stage/ZorvathRageMission.h"

#include "engine/ui/Label.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"

void ZorvathRageMission::InitMission()
{
    if (isOvertake) {
        OverTakeControl::PlayerMakeOverTake.Add(this, &ZorvathRageMission::IncreaseOverTakeAmount);
        missionViewerTab->isOverTake = true;
        missionViewerTab->TargetOvertake = targetOvertakeAmount;
    } else {
        NearMissControl::PlayerMakeNearMiss.Add(this, &ZorvathRageMission::IncreaseNearMissCount);
        missionViewerTab->isNearmiss = true;
        missionViewerTab->TargetNearmiss = targetNearMissCount;
    }
    // The kind flags must be set by now, as this call reads them to place the health bar.
    missionViewerTab->SetMissionView(*this);
}

void ZorvathRageMission::InitView()
{
    Refresh();
    ShowStageTimer();
}

void ZorvathRageMission::ExecuteMission()
{
    Refresh();
}

void ZorvathRageMission::EvaluateFinishedMission()
{
    // The events are static and hold this object as a listener, so they must let go of it when the
    // run ends.
    OverTakeControl::PlayerMakeOverTake.RemoveAll(this);
    NearMissControl::PlayerMakeNearMiss.RemoveAll(this);
}

void ZorvathRageMission::IncreaseOverTakeAmount()
{
    ++currentOvertakeAmount;
    Refresh();
}

void ZorvathRageMission::IncreaseNearMissCount()
{
    ++currentNearMissCount;
    Refresh();
}

void ZorvathRageMission::Refresh()
{
    if (showTimer)
        WriteStageTime();
    // During the tab's opening the plate is left alone. The counts still rise, and the first
    // Refresh after Settle shows the total.
    if (MissionViewerTab::MissionViewSetting)
        return;
    const std::string progress = Describe(isOvertake ? currentOvertakeAmount : currentNearMissCount);
    missionViewerTab->missionDescriptionText->SetText(progress);
    missionViewerTab->missionDescriptionStageEndText->SetText(progress);
    missionViewerTab->CurrentOvertake = currentOvertakeAmount;
    missionViewerTab->CurrentNearmiss = currentNearMissCount;
    UpdateStatusIcon();
}

bool ZorvathRageMission::IsMissionSuccesfull() const
{
    return isOvertake ? currentOvertakeAmount >= targetOvertakeAmount : currentNearMissCount >= targetNearMissCount;
}

std::string ZorvathRageMission::GetDescription() const
{
    return Describe(0);
}

std::string ZorvathRageMission::Describe(int count) const
{
    // OutcomeOf takes the text before the colon as the goal's name, so the progress has to stay
    // behind it.
    return isOvertake ? fmt::format("Overtake traffic cars: {}/{}", count, targetOvertakeAmount)
                      : fmt::format("Make {0} near misses: {1}/{0}", targetNearMissCount, count);
}
