#pragma once

#include "engine/scene/Component.h"

class CarController;
class Collider;
class Glow;
class ParticleSystem;
class Shockmine;

/// A laid mine. It goes with its stage, and with the car that laid it.
class ShockmineHelper : public Component {
    COMPONENT(ShockmineHelper, Component)

public:
    static constexpr char Tag[] = "Bomb";

    /// Blows up, unless `car` laid it a moment ago. Traffic passes no car.
    void HandleTouchedBy(const Ref<CarController>& car);
    void ActivateBomb();
    void ActivateToPlayer() { activateToPlayer = true; }

    Ref<::Shockmine> Shockmine;
    Ref<CarController> ourCar;
    /// Armed for the car that laid it too.
    bool activateToPlayer = false;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void HandleStageCompleted() { Destroy(GetObject()); }

    Ref<ParticleSystem> bombParticle;
    Ref<Glow> redLight;
    Ref<Object> mineModel;
    Ref<Collider> trigger;
    float age = 0;
};
