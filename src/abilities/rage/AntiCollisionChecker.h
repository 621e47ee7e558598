#pragma once

#include "engine/scene/Component.h"

class BoxCollider;
class CarController;
class DummyCar;
class Rigidbody;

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
    bool ClaimThrow(const Ref<Rigidbody>& body);
    void WreckTraffic(DummyCar& traffic, Collider& collider);
    Routine DelayAndOpenColliderTrigger(Ref<Collider> collider);

    Ref<CarController> car;
    Ref<BoxCollider> box;
    /// The latest victims, with the time of each throw. The box finds again what the opening blast has just thrown.
    std::vector<std::pair<Ref<Rigidbody>, float>> thrown;
};
