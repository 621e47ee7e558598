#pragma once

#include "engine/scene/Component.h"

class Booster;
class CarAbilityController;
struct PerkScriptableObject;

/// A passive change to a car's boosters, or a trigger that fires one of its own. Shares are fractions: 0.2 is 20%.
class Perk : public Component {
    COMPONENT(Perk, Component)

public:
    static constexpr float NoCoolDown = -1;

    virtual void InitPerk(Ref<CarAbilityController> controller) { carAbilityController = controller; }
    virtual bool CheckImminue(const Booster&) { return false; }
    virtual float GetLessEffectPercentage(const Booster&) const { return 0; }
    virtual float GetMoreTimePercentage(const Booster&) const { return 0; }
    virtual float GetMoreRadiusPercentage(const Booster&) const { return 0; }
    virtual float GetPerfectLaunchTimePercentage() const { return 0; }
    /// The car was hit by this booster.
    virtual void AfterExposedTriggerBooster(const Booster&) {}
    /// The car used this booster.
    virtual void AfterUsedTriggerBooster(const Booster&) {}
    /// The perk has taken effect.
    virtual void HandleUsed() { Used.SafeInvoke(NoCoolDown); }

    void SetScriptable(std::shared_ptr<PerkScriptableObject> asset) { perkScriptableObject = std::move(asset); }

    /// With the perk's cooldown in seconds, or `NoCoolDown`.
    Event<float> Used;
    Ref<CarAbilityController> carAbilityController;
    std::shared_ptr<PerkScriptableObject> perkScriptableObject;

protected:
    static bool Lists(const std::vector<std::string>& boosterIds, const Booster& booster);
};
