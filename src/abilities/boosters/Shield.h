#pragma once

#include "abilities/boosters/Booster.h"

/// Keeps boosters and damage off the car for a while.
class Shield : public Booster {
    COMPONENT(Shield, Booster)

public:
    void ImplementAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
