#pragma once

#include "abilities/boosters/Booster.h"

/// A booster that is fired at one car, which must be chosen first: by the preview, by CheckFast or by an opponent's
/// decision.
class AimedBooster : public Booster {
    COMPONENT(AimedBooster, Booster)

public:
    /// Starts the preview, in which a marker follows the best target.
    void CheckExposedCar();
    void CancelTargetIndicator();
    /// Chooses a target at once, without a marker.
    void CheckFast() { exposedCar = PickTarget(); }
    bool ShouldAiUseAbility() override;

    /// The target of the next firing.
    Ref<CarController> exposedCar;
    /// An opponent's decision chose the target.
    bool isBot = false;

protected:
    virtual Ref<CarController> PickTarget() const = 0;
    void ReportNoTarget();

private:
    Routine Preview();

    /// The car that wears the preview's marker.
    Ref<CarController> currentExposedCar;
    RoutineHandle preview;
};
