#pragma once

#include "core/profile/PlayerBoosterData.h"
#include "engine/scene/Component.h"

class CarAbilityController;
class CarController;
class Perk;
class Sprite;

/// One active ability of one race car: its numbers, its cooldowns and the events that its button follows. The car's
/// ability controller runs its effect. Its template's values are the booster's at level 1.
class Booster : public Component {
    COMPONENT(Booster, Component)

public:
    /// Fires it, usable or not.
    virtual void ImplementAbility() = 0;
    /// Fires it on behalf of its perk, on a cooldown of its own. A kind that no perk may fire throws.
    virtual void ImplementSpecialAbility();
    /// Once it has its values and its car.
    virtual void InitChild() {}
    /// The aim preview, while its button is held.
    virtual void ShowAbility() {}
    virtual void BreakShowAbility() {}
    virtual std::string GetInfoText() const = 0;
    /// Whether a clever opponent would fire it now.
    virtual bool ShouldAiUseAbility() = 0;

    void InitAbiltyData(const PlayerBoosterData& data);
    /// The cooldown at the start of a race.
    void StartCoolDown(float seconds);
    void EnterRageMode() { OnStartedRageMode.SafeInvoke(this); }
    void FinishRageMode() { OnFinishRageMode.SafeInvoke(this); }
    /// The car that it belongs to.
    const Ref<CarController>& Car() const;

    /// The cooldown after a use has ended.
    Event<Ref<Booster>> OnAbilityUsable;
    /// It has been fired.
    Event<Ref<Booster>> OnAbilityNonUsable;
    /// Exactly once for each use.
    Event<Ref<Booster>> OnBoosterStartUsed;
    Event<Ref<Booster>> OnBoosterStopUsed;
    /// With the length in seconds.
    Event<Ref<Booster>, float> InitCoolDownStart;
    Event<Ref<Booster>> InitCooldDonwTimeFinish;
    /// Why it refused to fire.
    Event<std::string> DontNeedUseMesssage;
    Event<Ref<Booster>> OnStartedRageMode;
    Event<Ref<Booster>> OnFinishRageMode;
    /// True while rage locks it.
    Event<Ref<Booster>, bool> OnLockedStateChangedBooster;
    /// The share left of the cooldown after a perk's use, then 1.
    Event<Ref<Booster>, float> SpecialAbilityCoolDownSliderValue;

    std::shared_ptr<Sprite> abilityViewSprite;
    /// Seconds, counted from the moment of firing.
    float coolDownTime = 0;
    float durationAtPlayer = 0;
    float durationAtOpponent = 0;
    /// Metres.
    float abilityEffectDistance = 0;
    float abilityEffectPower = 0;
    float healtDamage = 0;
    bool lockInRage = false;

    std::string boosterId;
    Ref<::CarAbilityController> CarAbilityController;
    /// This car's copy of the record; the booster panel counts uses in it.
    PlayerBoosterData playerBoosterData;
    Ref<Perk> BelongToPerk;
    bool IsPerk = false;
    bool Usable = false;
    /// How fast cooldowns run.
    float coolDownCross = 1;
    float currentCoolDownTime = 0;
    /// Seconds that a perk added at the last use, for the kinds whose victims suffer that much longer.
    float extraPerkTime = 0;

protected:
    /// Spends the booster, starts the user's side of its effect, and begins the cooldown.
    void Fire(const Action& userRun);
    /// Does nothing while the last such use cools down. `effect` tells whether it took place.
    void FireForPerk(const std::function<bool()>& effect);

    /// A perk's use is cooling down.
    bool inBooster = false;

private:
    Routine CountDown(float seconds);
    Routine RunInitialCoolDown(float seconds);
    Routine SetTimer();
    Routine CoolDownPerkUse();

    RoutineHandle boosterCoroutine;
    RoutineHandle subTimerCoroutine;
    RoutineHandle specialAbilityCoroutine;
};
