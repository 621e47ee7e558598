/*
 * Reuses the base's place tracking without a condition for success; Clone gives each stage start
 * its own object to write places to.
 */
#pragma once

#include "missions/stage/ZorvathMissionData.h"

/// Always succeeds, but shows the place.
class ZorvathFinishRaceMission : public ZorvathMissionData {
public:
    void InitMission() override;
    void InitView() override;
    void ExecuteMission() override;
    bool IsMissionSuccesfull() const override { return true; }
    std::string GetDescription() const override { return "Finish the race"; }
    std::shared_ptr<ZorvathMissionData> Clone() const override
    {
        return std::make_shared<ZorvathFinishRaceMission>(*this);
    }
};
