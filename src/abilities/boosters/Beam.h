#pragma once

#include "abilities/boosters/Booster.h"

/// Makes the car an unhittable ghost; fired by a perk, it teleports the car ahead.
class Beam : public Booster {
    COMPONENT(Beam, Booster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
