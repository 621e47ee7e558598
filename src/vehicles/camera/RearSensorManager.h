#pragma once

#include "engine/scene/Component.h"

class CarController;
class RearEnemyIndicator;

/// The markers under the player's car that point at opponents close behind.
class RearSensorManager : public Component {
    COMPONENT(RearSensorManager, Component)

public:
    /// Empty until the player's name plate has made one.
    static Ref<RearSensorManager> Instance() { return instance; }

    /// The first car is the player's, onto which it moves. Opponents beyond the number of indicators get none.
    void InitSensor(const std::vector<Ref<CarController>>& allCars);
    /// On shows them after a second of third-person view.
    void ToggleIndicators(bool on);
    void SetIndicatorVisibility(bool visible);
    void DisableEliminatedCar(Ref<Object> eliminated);

    float Range = 50;
    std::vector<Ref<RearEnemyIndicator>> EnemyIndicators;

private:
    void OnWake() override;
    void OnLateFrame() override;

    inline static Ref<RearSensorManager> instance;

    Ref<CarController> PlayerCar;
    float _CameraSwitchTimer = 0;
    bool _ToggleIndicators = false;
};
