#pragma once

#include "abilities/perks/TriggerPerk.h"

// The perks that take torque from other cars. Both wait for the race to start.

/// Slows every rival when the car drops to last place. The car must already have an order observer.
class DownSpeedOfOpponentsAtLastPositionPerk : public TriggerPerk {
    COMPONENT(DownSpeedOfOpponentsAtLastPositionPerk, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    void HandleUsed() override;

    float downSpeedPercentage = 0;
    float effectTime = 0;
    float coolDownTime = 0;

private:
    void HandleOnLastPosition();

    /// Starting from the back of the grid is not dropping to last place.
    bool startAtLastPosition = false;
};

/// Slows the rivals that come within `distance`.
class DownSpeedOfOpponentsWheGetClose : public TriggerPerk {
    COMPONENT(DownSpeedOfOpponentsWheGetClose, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    void HandleUsed() override;

    float speedDownPercentage = 0;
    float durationAtOpponent = 0;
    float distance = 0;
    float coolDownTime = 0;

private:
    void OnFrame() override;
};
