#pragma once

#include "engine/scene/Component.h"

class CarController;

/// Brings a car that has finished a league race to a stand past the line, on its wheels and in the lane its driver was
/// heading for, while the result screens come: the throttle is let go, and all four wheels brake fully until the car
/// has all but stopped, where the hand brake holds it. Added to the car once its driver has let go of it.
class FinishBrakes : public Component {
    COMPONENT(FinishBrakes, Component)

public:
    /// km/h below which the hand brake takes over: the pedal held on at a standstill would put the car into reverse.
    static constexpr float HoldBelowKph = 8;
    /// It steers at the point of the lane's line where it would be this many seconds on, or this many metres ahead
    /// when slow: nearer, and a car that finished halfway across a lane change would swing past its lane.
    static constexpr float AimAheadSeconds = 0.6f;
    static constexpr float AimAheadLeast = 8;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<CarController> car;
    float laneX = 0;
    /// The engine lets go of the wheels one step after the throttle: braking before that would fight the engine.
    bool throttleReleased = false;
};
