#pragma once

#include "engine/scene/Component.h"

class CarController;
class MeshRenderer;

/// Drifts sideways with one opponent behind the player, and fades with its distance.
class RearEnemyIndicator : public Component {
    COMPONENT(RearEnemyIndicator, Component)

public:
    void Bind(Ref<CarController> opponent, Ref<CarController> player, float range);
    void DisableIndicator();

    Ref<MeshRenderer> Indicator;
    Ref<CarController> Car;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    bool IsTracking();

    Ref<CarController> PlayerCar;
    bool IsInit = false;
    float _DistanceRange = 0;
    /// How far the opponent is behind.
    float _CurrentDistance = 0;
    /// How far to the right the player is, as the opponent sees it.
    float HorizontalValue = 0;
};
