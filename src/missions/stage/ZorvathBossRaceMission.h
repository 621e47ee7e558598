/*
 * Success depends on the player's place alone, compared with targetEndPole; the boss's car is not
 * consulted.
 */
#pragma once

#include "missions/stage/ZorvathMissionData.h"

/// Be ahead of the boss when the time is up.
class ZorvathBossRaceMission : public ZorvathMissionData {
public:
    void InitView() override;
    void ExecuteMission() override;
    // With a target of 1, place 1 succeeds and place 2 fails.
    bool IsMissionSuccesfull() const override { return currentPlayerPole <= targetEndPole; }
    std::string GetDescription() const override { return "Beat the BOSS!"; }
    std::shared_ptr<ZorvathMissionData> Clone() const override
    {
        return std::make_shared<ZorvathBossRaceMission>(*this);
    }

    std::string bossCarId;
    int targetEndPole = 0;
};
