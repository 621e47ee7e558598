#pragma once

#include "engine/scene/Component.h"

class CarStatistic;

class CheckPoint : public Component {
    COMPONENT(CheckPoint, Component)

public:
    /// Metres along the route.
    float progressDistanceOfCheckPoint = 0;
    /// Seconds allowed from the checkpoint before.
    float completeTimeOfCheckPoint = 0;
};

/// Times one car from checkpoint to checkpoint.
class CheckPointObserver {
public:
    void SetNextCheckPoint(Ref<CheckPoint> checkPoint);
    /// Once a frame. Running out of time is tested first.
    void ExecuteCheckPoints();

    Event<CheckPointObserver*, Ref<CheckPoint>> OnCheckPointCompleted;
    Event<CheckPointObserver*, float> OnCheckPointRemianingTimeChanged;
    Event<CheckPointObserver*> OnFailedCheckPoint;

    std::shared_ptr<CarStatistic> carStatistic;
    Ref<CheckPoint> currentCheckPoint;
    float remainingTime = 0;
};
