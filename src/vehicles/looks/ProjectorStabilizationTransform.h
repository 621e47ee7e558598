#pragma once

#include "engine/scene/Component.h"

class CarController;

/// Keeps its object level, heading where the car above it does.
class ProjectorStabilizationTransform : public Component {
    COMPONENT(ProjectorStabilizationTransform, Component)

    void OnStart() override;
    void OnFrame() override;

    Ref<CarController> Car;
};
