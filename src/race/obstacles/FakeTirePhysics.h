#pragma once

#include "race/obstacles/RoadProp.h"

/// Loose tyres that burst away in an animation and slow the car a little. The animation gets the integer "Magnitude",
/// from 0 to 3, and then the trigger "Explode".
class FakeTirePhysics : public RoadProp {
    COMPONENT(FakeTirePhysics, RoadProp)

public:
    static constexpr float _SpeedMultiplier = 0.95f;

private:
    void React(Ref<CarController> car) override;
    void FaceAwayFrom(Vec3 velocity);
};
