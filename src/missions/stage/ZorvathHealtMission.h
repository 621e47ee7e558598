#pragma once

#include "missions/stage/ZorvathMissionData.h"

/// The very first stage's: it always succeeds and shows no place.
class ZorvathHealtMission : public ZorvathMissionData {
public:
    void InitMission() override;
    void InitView() override;
    void ExecuteMission() override;
    bool IsMissionSuccesfull() const override { return true; }
    std::string GetDescription() const override { return "Finish the race"; }
    std::shared_ptr<ZorvathMissionData> Clone() const override { return std::make_shared<ZorvathHealtMission>(*this); }
};
