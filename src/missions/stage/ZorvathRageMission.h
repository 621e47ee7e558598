/*
 * A trick-counting mission whose kind flag decides which target and count matter; the other pair
 * is ignored when success is judged.
 */
#pragma once

#include "missions/stage/ZorvathMissionData.h"

/// Make a number of overtakes or of near misses.
class ZorvathRageMission : public ZorvathMissionData {
public:
    void InitMission() override;
    void EvaluateFinishedMission() override;
    void InitView() override;
    void ExecuteMission() override;
    bool IsMissionSuccesfull() const override;
    std::string GetDescription() const override;
    // The copy takes the current counts along, so a run starts from zero only if its source has
    // not counted.
    std::shared_ptr<ZorvathMissionData> Clone() const override { return std::make_shared<ZorvathRageMission>(*this); }

    void IncreaseOverTakeAmount();
    void IncreaseNearMissCount();

    bool isOvertake = false;
    int targetOvertakeAmount = 0;
    int targetNearMissCount = 0;
    int currentOvertakeAmount = 0;
    int currentNearMissCount = 0;

private:
    void Refresh();
    std::string Describe(int count) const;
};
