#pragma once

#include "missions/stage/ZorvathMissionData.h"

/// Finish in a place, or hold it for a time without a break.
class ZorvathRaceMission : public ZorvathMissionData {
public:
    void InitMission() override { _remainigTime = timeToComplete; }
    void InitView() override;
    void ExecuteMission() override;
    bool IsMissionSuccesfull() const override { return haveTime ? completed : currentPlayerPole <= targetEndPole; }
    std::string GetDescription() const override;
    std::shared_ptr<ZorvathMissionData> Clone() const override { return std::make_shared<ZorvathRaceMission>(*this); }

    /// The worst place that succeeds.
    int targetEndPole = 0;
    bool haveTime = false;
    float timeToComplete = 0;
    float _remainigTime = 0;
    /// Once the place has been held, the mission stays won.
    bool completed = false;
};
