#pragma once

#include "abilities/boosters/Booster.h"

/// Throws aside every car in range, and knocks out the traffic there.
class ShockWaveAbility : public Booster {
    COMPONENT(ShockWaveAbility, Booster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    void ShowAbility() override;
    void BreakShowAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
