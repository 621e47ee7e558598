/*
 * Drives a traffic car along its lane and, after a hit, throws it aside, dissolves it and parks
 * it. The state decides what a frame does: DummyMove carries the car forward, DummyStop runs the
 * crash timer and DummyNothing leaves it alone. The timer and the deletion of the road both end in
 * WillDisabled, which parks the car and raises HandleOnDisable for the pool. The owner places the
 * car before it calls HandleOnEnable, and calls ResetAfterDisolve before the car is used again.
 */
#include "race/traffic/DummyCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "race/entity/PositioningSystem.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/road/WaypointCircuit.h"
#include "race/traffic/DummyTraficController.h"
#include "race/traffic/Effectables.h"
#include "vehicles/driving/SensorBaseHelper.h"
#include "vehicles/physics/CarController.h"

REFLECT(DummyCar,
        FIELDS(rigidbody, BoxCollider, hornSound, _MeshRenderers, DissolveCarMaterialRef, FakeShadowPlane, throwShare))

namespace {

constexpr Vec3 ParkingPlace{0, 1000, 0};
/// Within this of the route's end there may be no road to stand on.
constexpr float RoadEndMargin = 25;
constexpr float LowestHornPitch = 0.75f;
constexpr float HighestHornPitch = 0.9f;
constexpr char DissolveAmount[] = "_DissolveAmount";
/// A hit nearer than this to the middle does not decide the side.
constexpr float SquareHit = 0.3f;
/// Radians a second of yaw and of roll, for each metre a second of the throw.
constexpr float ThrowYaw = 0.15f;
constexpr float ThrowRoll = 0.25f;

void IgnoreRaceCars(const Object& traffic, bool ignore)
{
    const auto own = traffic.GetComponentsInChildren<Collider>(Hidden::Include);
    for (const Ref<CarController>& car : GameController::AllCars())
        if (car)
            Physics::IgnoreCollision(own, *car->GetObject(), ignore);
}

} // namespace

void DummyCar::OnWake()
{
    GetObject()->GetOrAddComponent<DummyEffectables>();
    GetObject()->GetOrAddComponent<SensorInfoOfDummyCar>();
    DefaultCarMaterial = _MeshRenderers.at(0)->SharedMaterial();
    // A copy for each car, because the dissolve amount is set on the material itself; on a shared
    // one, a single crash would dissolve the others too.
    CurrentDissolveMaterial = DissolveCarMaterialRef->Copy();
    RoadController::OnRoadDeleted.Add(this, &DummyCar::HandleRoadDeleted);
    Park();
}

void DummyCar::SetLaneType(int lane)
{
    laneType = std::clamp(lane, WaypointCircuit::minIndex, WaypointCircuit::maxIndex);
}

float DummyCar::ManualDriveOffset() const
{
    return WaypointCircuit::laneDistance * float(laneType);
}

float DummyCar::GetSpeed() const
{
    return glm::length(rigidbody->Velocity());
}

void DummyCar::HandleOnEnable(float speed)
{
    waypointCircuit = PositioningSystem::PositioningAndAiPath();
    moveSpeed = speed;
    isKilled = isCrashed = colliderClosed = false;
    crashedTime = 0;
    dummyCarState = DummyCarState::DummyMove;

    rigidbody->SetKinematic(false);
    rigidbody->SetUseGravity(false);
    BoxCollider->SetEnabled(true);
    Dress(DefaultCarMaterial);
    FakeShadowPlane->SetActive(true);
}

void DummyCar::OnFrame()
{
    if (dummyCarState == DummyCarState::DummyMove)
        ExecuteMove();
    else if (dummyCarState == DummyCarState::DummyStop)
        ExecuteStop();
}

void DummyCar::ExecuteMove()
{
    const Vec3 here = Position();
    // On a route of length 500 the body is kinematic from z 475 on.
    const bool nearEnd = waypointCircuit && here.z + RoadEndMargin >= waypointCircuit->Length;
    if (rigidbody->IsKinematic() != nearEnd)
        rigidbody->SetKinematic(nearEnd);

    const float step = moveSpeed * Time::Delta() * DummyTraficController::stopTrafic;
    // The aim lies one unit further ahead than the step, so MoveTowards can use the whole step,
    // and a car off its line is drawn back to it. At speed 10 and a frame of 0.02 s, the step is
    // 0.2 and the aim 1.2 ahead.
    const Vec3 target = WaypointCircuit::GetCircuitPositionWithOffset(here.z + 1 + step, ManualDriveOffset());
    // stopTrafic scales the step; at zero the car is left where it stands.
    if (step > 0)
        GetObject()->SetPose(Math::MoveTowards(here, target, step), {});
}

void DummyCar::ExecuteStop()
{
    if (!isCrashed) {
        isCrashed = true;
        FakeShadowPlane->SetActive(false);
        Dress(CurrentDissolveMaterial);
    }
    crashedTime += Time::Delta();
    // Stays at 0 until 1.25 s, then rises by one a second: 0.75 at 2 s and 1.75 at 3 s, when the
    // car is parked.
    CurrentDissolveMaterial->SetFloat(DissolveAmount, std::max(0.0f, crashedTime - DissolveStart));

    // From 1.5 s on, race cars pass through the wreck. The flag makes this happen once and tells
    // ResetAfterDisolve that the pairs need restoring.
    if (crashedTime > BlockingEnd && !colliderClosed) {
        colliderClosed = true;
        IgnoreRaceCars(*GetObject(), true);
    }
    if (crashedTime > ParkTime)
        WillDisabled();
}

void DummyCar::OnContactEnter(const Contact& contact)
{
    if (isKilled || dummyCarState == DummyCarState::DummyNothing || contact.object->Tag() != CarController::CarTag)
        return;
    Killed();
    ThrowAside(contact);
    if (const Ref<CarController> player = GameController::PlayerCar();
        player && contact.object == player->GetObject()) {
        Honk();
    }
    OnCrashedOtherCarCollision.SafeInvoke(contact);
}

// The blow alone would only shove the car along in front of the racer. A square hit sends it away from the
// middle of the road, except in an outer lane, where the barrier leaves no room.
void DummyCar::ThrowAside(const Contact& contact)
{
    const float offset = Position().x - contact.object->Position().x;
    // Lanes lie at x = -offset, so a car in the outer lane on the positive side has a negative x,
    // and -x points to the middle. In the inner lanes x itself points away from it.
    const float roomy = std::abs(laneType) == WaypointCircuit::maxIndex ? -Position().x : Position().x;
    const float side = Math::Sign(std::abs(offset) > SquareHit || laneType == 0 ? offset : roomy);
    // With shares of 0.5 and 0.2 and a blow of 20 m/s, the push is 10 sideways and 4 up, which
    // gives a yaw of 1.5 and a roll of 2.5 radians a second.
    const Vec2 push = throwShare * glm::length(contact.relativeVelocity);
    rigidbody->AddForce({side * push.x, push.y, 0}, ForceMode::VelocityChange);
    rigidbody->SetAngularVelocity(Vec3{0, ThrowYaw, -ThrowRoll} * side * push.x);
}

void DummyCar::Stop()
{
    if (dummyCarState == DummyCarState::DummyMove)
        dummyCarState = DummyCarState::DummyStop;
}

void DummyCar::Killed()
{
    if (isKilled || dummyCarState == DummyCarState::DummyNothing)
        return;
    isKilled = true;
    rigidbody->SetUseGravity(true);
    // Changes nothing for a car that had already stopped, so a late kill adds gravity without
    // restarting the crash.
    Stop();
}

void DummyCar::HandleRoadDeleted(float lenght)
{
    // Parked cars hear of the deletion too; WillDisabled ignores them.
    if (lenght >= Position().z)
        WillDisabled();
}

void DummyCar::WillDisabled()
{
    if (dummyCarState == DummyCarState::DummyNothing)
        return;
    // Parked first, so that the listener gets a car ready for the queue. The state that Park sets
    // also turns away a second call, which would queue the car twice.
    Park();
    HandleOnDisable.SafeInvoke(this);
}

void DummyCar::Park()
{
    dummyCarState = DummyCarState::DummyNothing;
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetKinematic(true);
    BoxCollider->SetEnabled(false);
    GetObject()->SetPosition(ParkingPlace);
}

void DummyCar::ResetAfterDisolve()
{
    // One that never dissolved keeps its pairs as they are: a ghosted race car must go on passing through it.
    if (colliderClosed)
        IgnoreRaceCars(*GetObject(), false);
}

void DummyCar::Dress(const std::shared_ptr<Material>& material)
{
    for (const Ref<MeshRenderer>& renderer : _MeshRenderers)
        renderer->SetMaterial(material);
}

void DummyCar::Honk()
{
    hornSound->SetPitch(Random::Sounds().Range(LowestHornPitch, HighestHornPitch));
    hornSound->Play();
}
