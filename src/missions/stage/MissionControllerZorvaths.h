#pragma once

#include "engine/scene/Component.h"
#include "missions/stage/ZorvathMissionData.h"

/// Runs the missions of the current stage and answers for them. They stay, with their final values, until
/// ResetMissions.
class MissionControllerZorvaths : public Component {
    COMPONENT(MissionControllerZorvaths, Component)

public:
    /// Made at first use.
    static Ref<MissionControllerZorvaths> Instance();

    /// Listens to the stage's events, until the stage completes or Dispose is called.
    void Init();
    void Dispose();
    void ResetMissions() { currentMissionOfStage.clear(); }

    bool UseBooster() const;
    /// True when there are no missions.
    bool IsMissionsSuccess() const;
    bool IsBossMission() const;
    bool IsOverTakeOrNearMissMission() const;

    std::vector<std::shared_ptr<ZorvathMissionData>> currentMissionOfStage;
    bool executeMission = false;
    /// Seconds between status ticks.
    float _defaultInterval = 1;
    /// True in the frame of a status tick, which paces the status icon and the rank plates.
    bool ExecuteActive = true;

private:
    void OnFrame() override;
    void CalculateExecuteInterval();
    void HandleStageStarted();
    void HandleStageFinished();

    float _interval = 0;
};
