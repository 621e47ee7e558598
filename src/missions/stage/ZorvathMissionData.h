#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class MissionViewerTab;

/// The goal of a stage. A stage's definition keeps one at its initial values; each run of the stage works on a clone.
class ZorvathMissionData : public Trackable {
public:
    // Once each, in this order, after the mission has its tab.
    virtual void InitMission() {}
    virtual void InitView() = 0;
    /// In every frame from the first swipe.
    virtual void ExecuteMission() = 0;
    virtual void EvaluateFinishedMission() {}
    /// As of the last execution.
    virtual bool IsMissionSuccesfull() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::shared_ptr<ZorvathMissionData> Clone() const = 0;

    std::string missionId;
    bool useBooster = false;
    bool showTimer = false;
    bool dontUseOpponent = false;
    Ref<MissionViewerTab> missionViewerTab;
    /// 1 is first. It stays 0 in a mission that does not rank the cars.
    int currentPlayerPole = 0;

protected:
    /// The target of a mission that any place wins.
    static constexpr int AnyPole = 6;

    /// Ranks the player along the road and shows the place; true when that or the number of cars has changed.
    bool UpdatePosition();
    /// Tells the tab to judge the place against `target`.
    void SetTargetPole(int target) const;
    void ShowPoleLabel() const;
    void ShowTimerPanel() const;
    void WriteTimer(float seconds) const;
    void WriteStageTime() const;
    /// Shows the stage's time, if this mission is to.
    void ShowStageTimer() const;
    /// To the rank plates and the status icon.
    void AnnounceStanding() const;
    void UpdateStatusIcon() const;

private:
    int totalRacerCount = 0;
};
