#pragma once

#include "engine/scene/Component.h"

/// A stage ends by its clock, not at a place. In its last quarter this puts a finish line where the player's average
/// speed says the car will be when the time runs out.
class FinishLineObserver : public Component {
    COMPONENT(FinishLineObserver, Component)

public:
    static Ref<FinishLineObserver> Instance();

    void StartExecute();
    void StopExecute();
    /// Predicts afresh from where the car is, and hides the line meanwhile.
    void ResetValues();

    /// Seconds that were left when the prediction began.
    float extraTime = 0;
    /// The visible line.
    Ref<Object> child;

private:
    void OnFrame() override;
    Routine WaitForLastQuarter();

    RoutineHandle crt;
    bool startExecute = false;
    Vec3 initialPoint;
    float lastz = 0;
    /// The sum of each frame's prediction, and how many there were.
    float distance = 0;
    int total = 0;
    float progressTime = 0;
};
