#pragma once

#include "engine/physics/Contact.h"

class AudioSource;
class Material;
class MeshRenderer;
class WaypointCircuit;

enum class DummyCarState {
    /// Parked in the pool.
    DummyNothing,
    /// Driving along its lane.
    DummyMove,
    /// Left to the physics while it dissolves.
    DummyStop
};

/// A traffic car. It keeps to its lane at one speed until something hits or kills it; then it tumbles, dissolves and
/// goes back to the pool.
class DummyCar : public Component {
    COMPONENT(DummyCar, Component)

public:
    /// Seconds after a crash.
    static constexpr float DissolveStart = 1.25f;
    static constexpr float BlockingEnd = 1.5f;
    static constexpr float ParkTime = 3;

    int LaneType() const { return laneType; }
    /// Clamped to the lanes there are.
    void SetLaneType(int lane);
    /// The lane's line lies at x = -offset.
    float ManualDriveOffset() const;
    /// Of its body, which has none while the car is carried along its lane.
    float GetSpeed() const;
    DummyCarState State() const { return dummyCarState; }
    bool IsKilled() const { return isKilled; }

    /// Sends it on its way from where it stands, whole again.
    void HandleOnEnable(float speed);
    /// Leaves it to the physics to dissolve. Unlike a kill, it does not bring in gravity, and a hit still counts.
    void Stop();
    void Killed();
    void Honk();
    /// Parks it and hands it back. A parked car is left alone.
    void WillDisabled();
    /// Lets it collide with the race cars again.
    void ResetAfterDisolve();

    /// When it leaves the road.
    Event<Ref<DummyCar>> HandleOnDisable;
    /// At the hit that kills it.
    Event<Contact> OnCrashedOtherCarCollision;

    Ref<Rigidbody> rigidbody;
    Ref<::BoxCollider> BoxCollider;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void ExecuteMove();
    void ExecuteStop();
    void ThrowAside(const Contact& contact);
    void Park();
    void HandleRoadDeleted(float lenght);
    void Dress(const std::shared_ptr<Material>& material);

    Ref<AudioSource> hornSound;
    std::vector<Ref<MeshRenderer>> _MeshRenderers;
    std::shared_ptr<Material> DissolveCarMaterialRef;
    /// Its shadow and the light of its lamps; hidden while it dissolves.
    Ref<Object> FakeShadowPlane;
    /// What a hit adds to the blow itself, sideways and upwards, as shares of the hitter's speed.
    Vec2 throwShare;

    Ref<WaypointCircuit> waypointCircuit;
    std::shared_ptr<Material> DefaultCarMaterial;
    std::shared_ptr<Material> CurrentDissolveMaterial;
    DummyCarState dummyCarState = DummyCarState::DummyNothing;
    int laneType = 0;
    float moveSpeed = 0;
    float crashedTime = 0;
    bool isCrashed = false;
    bool isKilled = false;
    bool colliderClosed = false;
};
