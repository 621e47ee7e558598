#pragma once

#include "abilities/boosters/Booster.h"

/// Multiplies the car's torque by its power. That power also caps the car's rage and launch boost.
class TurboAbility : public Booster {
    COMPONENT(TurboAbility, Booster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    void InitChild() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
