#pragma once

#include "abilities/boosters/Booster.h"

/// Leaves a patch of oil, on which the first other car to reach it skids.
class SlickAbility : public Booster {
    COMPONENT(SlickAbility, Booster)

public:
    void ImplementAbility() override;
    void ImplementSpecialAbility() override;
    std::string GetInfoText() const override;
    bool ShouldAiUseAbility() override;
};
