#pragma once

#include "engine/scene/Component.h"

class CarController;
class Missile;
class ParticleSystem;

/// A rocket in flight. Its template is hidden; a copy is given its owner and target, and leaves when it is shown.
class MissileAbilityHelper : public Component {
    COMPONENT(MissileAbilityHelper, Component)

public:
    /// Seconds.
    static constexpr float TimeToFullSpeed = 0.3f;

    /// Close enough that a rocket which does not stay homing stops steering.
    static bool IsClose(Vec3 from, const CarController& target);

    void StartExplosion();

    Ref<Missile> missileAbility;
    Ref<CarController> CarThatFiredThisMissile;
    /// Without one it flies straight.
    Ref<CarController> targetCarController;
    /// Otherwise it stops steering close to its target, which can then dodge.
    bool StayHoming = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    void Activate();
    void CarDisable() { Destroy(GetObject()); }
    void Steer();
    void CheckPlayerGhost();

    Ref<ParticleSystem> explosionParticle;
    Ref<ParticleSystem> trail;
    /// The body with its flame.
    Ref<Object> missileGameObject;
    Ref<Collider> ColliderComponent;
    /// From `MinSpeed` to `MaxSpeed`, in metres a second, over `TimeToFullSpeed`.
    Curve SpeedCurve;
    float MinSpeed = 0;
    float MaxSpeed = 0;

    float _elapsedSinceEnabled = 0;
    bool move = false;
    bool _homing = false;
    bool chasesPlayer = false;
    bool isPlayerTransparent = false;
};
