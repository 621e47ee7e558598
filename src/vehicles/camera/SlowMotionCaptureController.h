#pragma once

#include "engine/scene/Component.h"

class CarStatistic;

/// Slows a close finish to a quarter of its speed, once in a race.
class SlowMotionCaptureController : public Component {
    COMPONENT(SlowMotionCaptureController, Component)

    void OnEnable() override;
    void OnFrame() override;
    bool IsCloseFinish() const;
    Routine SlowUntilFinish();

    std::shared_ptr<CarStatistic> playerCarStatistics;
    bool completed = false;
};
