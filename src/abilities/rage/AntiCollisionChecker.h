#pragma once

#include "engine/scene/Component.h"

class BoxCollider;
class CarController;

/// The ram of the player's rage: it throws into the air the cars around when a run starts, and all that enter its box.
class AntiCollisionChecker : public Component {
    COMPONENT(AntiCollisionChecker, Component)

public:
    /// Metres a second, upwards.
    static constexpr float Force = 30;

    void Initialize(Ref<CarController> owner);
    void AddForce(Collider& collider);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void OnRageStarted(const Ref<CarController>& ragingCar);
    void WreckTraffic(Collider& collider);
    Routine DelayAndOpenColliderTrigger(Ref<Collider> collider);

    Ref<CarController> car;
    Ref<BoxCollider> box;
    /// Thrown by the opening blast, and not to be thrown again when the new box finds them in it.
    std::vector<Ref<Collider>> blasted;
    float blastTime = 0;
};
