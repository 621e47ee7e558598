#pragma once

#include "engine/scene/Component.h"

class CarController;
class Collider;
class Glow;
class ParticleSystem;
class Shockmine;

/// A laid mine. Its template is hidden; a copy is given its owner and then shown. It goes with its stage, and with the
/// car that laid it.
class ShockmineHelper : public Component {
    COMPONENT(ShockmineHelper, Component)

public:
    void ActivateBomb();
    /// A car or a traffic car has run over it: it goes off, unless it is `toucher`'s own and not yet armed for it.
    /// `toucher` is null for traffic.
    void TouchedBy(const CarController* toucher);
    void ActivateToPlayer() { activateToPlayer = true; }

    Ref<::Shockmine> Shockmine;
    Ref<CarController> ourCar;
    /// Armed for the car that laid it too.
    bool activateToPlayer = false;

private:
    void OnWake() override;
    void OnFrame() override;

    void Remove() { Destroy(GetObject()); }

    Ref<ParticleSystem> bombParticle;
    Ref<Glow> redLight;
    Ref<Object> mineModel;
    Ref<Collider> trigger;
    float age = 0;
};
