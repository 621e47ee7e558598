#pragma once

#include "engine/scene/Component.h"

class CarController;

/// A car's rage meter. Its ability controller adds it, feeds it and runs the rage itself.
class RageObserver : public Component {
    COMPONENT(RageObserver, Component)

public:
    static constexpr float MaximumRageValue = 100;
    /// Seconds of a run, and of the cooldown after it.
    static constexpr float rageTime = 3.5f;
    static constexpr float firstCoolDownTime = 5;
    static constexpr float rageCooldDownTime = firstCoolDownTime;

    /// Dropped while the meter is blocked, running or cooling down.
    void AddRageValue(float amount);
    void DecreaseRageValue(float step);
    bool IsRageUsable() const { return rageInitiliazed && !rageActivated && RageValue >= MaximumRageValue; }
    /// Starts a run, or says why not.
    void ActivateRage();
    void RageStarted();
    void RageFinished();
    void HandeRageIntilized();
    void StartFirstCoolDown();

    using MeterEvent = Event<Ref<RageObserver>, Ref<CarController>>;
    MeterEvent OnRageActivated;
    MeterEvent OnRageValueChanged;
    MeterEvent OnRageStarted;
    MeterEvent OnRageFinished;
    Event<Ref<RageObserver>> OnRageInitiliazed;
    Event<std::string> OnRageCannotUse;
    Event<> OnRageEffectFinished;
    /// Once for each fill.
    Event<> OnRageSliderFull;
    /// The whole points gained by a meter that was not yet full, for the rage view's floating text.
    Event<int> OnRageAdded;
    Event<Ref<RageObserver>> FirstCoolDownStartedOfRage;
    /// Each frame of the cooldown, with the seconds left.
    Event<Ref<RageObserver>, float> OnLastValueAtFirstCoolDown;
    Event<Ref<RageObserver>> FirstCoolDownCompletedOfRage;
    inline static Event<Ref<CarController>> OnRageStartedAntiCollision;

    Ref<CarController> Owner;
    float RageValue = 0;
    bool rageInitiliazed = false;
    bool CanIncreaseRage = false;
    /// While a run drains the meter.
    bool rageActivated = false;
    /// From the start of a run until a moment after its end.
    bool extraTime = false;
    /// From the start of a run until its cooldown ends.
    bool inCoolDown = false;
    bool fillMax = false;

private:
    void SetValue(float value);
    Routine CoolDown();

    RoutineHandle firstCoolDownCoroutine;
};
