#pragma once

#include "abilities/boosters/AimedBooster.h"

/// Multiplies the drag of the nearest car ahead by its power.
class Sabotage : public AimedBooster {
    COMPONENT(Sabotage, AimedBooster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    std::string GetInfoText() const override;

private:
    Ref<CarController> PickTarget() const override;
};
