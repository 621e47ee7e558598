#pragma once

#include "abilities/perks/TriggerPerk.h"

// The perks that fire a booster of their own, which must not be a shield, a mine or a missile.

/// Fires when the car is hit by a certain booster.
class AfterExposedTriggerBoosterPerk : public TriggerPerk {
    COMPONENT(AfterExposedTriggerBoosterPerk, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    void AfterExposedTriggerBooster(const Booster& hitBy) override;
    void HandleUsed() override;

    std::string exposedBoosterId;
    std::string useBoosterAfterTrigger;
    float duration = 0;
    float coolDownTime = 0;
};

/// Fires when the car uses a certain booster.
class AfterUsedTriggerBoosterPerk : public TriggerPerk {
    COMPONENT(AfterUsedTriggerBoosterPerk, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    void AfterUsedTriggerBooster(const Booster& used) override;
    void HandleUsed() override;

    std::string usedBoosterIdBeforeTrigger;
    std::string afterUsedTriggerBoosterId;
    float durationAtPlayer = 0;
    float durationAtOpponent = 0;
    /// Taken off its booster's range.
    float radiusPercentage = 0;
    float coolDown = 0;
};

/// Fires when the car crashes into another, once the race has started.
class AutomaticTriggerPerk : public TriggerPerk {
    COMPONENT(AutomaticTriggerPerk, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    void HandleUsed() override;

    std::string idOfBooster;
    float durationAtPlayer = 0;
    float durationAtOpponent = 0;
    float cooldDown = 0;

private:
    void OnCarTouched() { FireBooster(); }
};

/// Weakens the listed boosters' hits, and at a crash fires a booster at the player's level of it.
class LessEffectAndTriggerPerk : public TriggerPerk {
    COMPONENT(LessEffectAndTriggerPerk, TriggerPerk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;
    float GetLessEffectPercentage(const Booster& hitBy) const override;

    std::vector<std::string> idOfBoosters;
    float lessEffectPercentage = 0;
    std::string idOfBoosterForTrigger;
    float coolDownTime = 0;

private:
    void OnCarTouched() { FireBooster(); }
    void HandleStartedUsed();
};
