#pragma once

#include "abilities/boosters/Booster.h"

/// Divides the torque of every car in range by its power, for `durationAtPlayer` seconds.
class SleepAbility : public Booster {
    COMPONENT(SleepAbility, Booster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    void ShowAbility() override;
    void BreakShowAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
