#pragma once

#include "engine/scene/Component.h"

/// What every computer driver has: the controls as it last set them, and a speed limit that a zone may impose.
class AIControlBase : public Component {
    COMPONENT(AIControlBase, Component)

public:
    /// Steering and throttle, from -1 to 1.
    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }
    bool Brake() const { return brake; }
    bool HasLimit() const { return bool(CurrentLimitZone); }

    /// Lets the throttle go below 0, which brakes.
    bool NeedBrake = false;
    /// The object of a trigger. Until the car leaves it, `SpeedLimit` (km/h) is the target speed.
    Ref<Object> CurrentLimitZone;
    float SpeedLimit = 0;

protected:
    float horizontal = 0;
    float vertical = 0;
    bool brake = false;

private:
    void OnTriggerExit(Collider& other) override;
};
