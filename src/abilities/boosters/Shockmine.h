#pragma once

#include "abilities/boosters/Booster.h"

/// Drops a mine on the road.
class Shockmine : public Booster {
    COMPONENT(Shockmine, Booster)

public:
    void ImplementAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
