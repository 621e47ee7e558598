#pragma once

#include "engine/scene/Component.h"

class CarAbilityController;
class CarStatistic;

/// Follows a car's place in the race.
class OrderObserver : public Component {
    COMPONENT(OrderObserver, Component)

public:
    /// Starts listening to the car's record in the standings.
    void Set();
    void SetStartedPole(int startedPole) { rating = startedPole; }
    void HandleNewRating(int newRating);

    Event<> OnLastPosition;
    Event<> OnNotLastPosition;
    Event<> OnPositionUp;
    /// These two every two seconds for as long as the place is held.
    Event<> OnOrderFirstInSecond;
    Event<> OnOrderMiddleForTwoSecond;

    Ref<CarAbilityController> carAbilityController;
    bool startAtLastPos = false;
    /// 1 is first.
    int rating = 0;

private:
    bool ReportLastPlace();
    void StartOrderFirstCoroutine();
    void StartMiddlePositionCoroutine();

    std::weak_ptr<CarStatistic> record;
    bool firstPassed = false;
    RoutineHandle orderFirstCoroutine;
    RoutineHandle middlePosCoroutine;
};
