#pragma once

#include "race/obstacles/RoadProp.h"

/// An obstacle that breaks apart and slows the car. Its animator is authored disabled, and the hit starts it.
class ObstacleEntity : public RoadProp {
    COMPONENT(ObstacleEntity, RoadProp)

private:
    void React(Ref<CarController> car) override;

    /// Multiplies the car's velocity.
    float SpeedChangeMultiplier = 0.9f;
};
