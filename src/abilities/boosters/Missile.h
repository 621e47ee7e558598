#pragma once

#include "abilities/boosters/AimedBooster.h"

/// Launches a homing rocket at the nearest car ahead. Its distance is the radius of the blast.
class Missile : public AimedBooster {
    COMPONENT(Missile, AimedBooster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    std::string GetInfoText() const override;

    /// The next firing launches even without a target.
    bool useIfNull = false;

private:
    Ref<CarController> PickTarget() const override;
};
