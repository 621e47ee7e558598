/*
 * Flies a rocket from its launch to its blast. Owner and target must be set before it wakes,
 * because OnWake hooks the owner's removal and decides whether the player is warned. Each frame it
 * moves along its own nose and then turns towards the target; a trigger contact leads to
 * StartExplosion, which hits the cars and traffic in range and removes the object. The move flag
 * tells flight from blast.
 */
#include "abilities/boosters/MissileAbilityHelper.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Missile.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/RoadBlast.h"
#include "core/util/ParticleExtensions.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "race/flow/GameController.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/physics/CarController.h"

REFLECT(MissileAbilityHelper,
        FIELDS(explosionParticle, trail, missileGameObject, ColliderComponent, SpeedCurve, MinSpeed, MaxSpeed))

namespace {

constexpr float ArmingSeconds = 0.2f;
/// The road is endless, so a rocket that has missed must end by itself.
constexpr float FuelSeconds = 10;
// Squared to spare a root; 250 is a little under 16 metres.
constexpr float CloseDistanceSquared = 250;
/// Per second.
constexpr float TurnRate = 30;
constexpr Vec3 UnderTheNose{0, 0.5f, 3.5f};
constexpr float BlastSeconds = 2;
constexpr float TrafficPushDivisor = 50;

Vec3 AimPoint(const CarController& car)
{
    return car.Position() + Axis::Up;
}

bool IsGhost(const CarController& car)
{
    return car.CarTransparentMaker && car.CarTransparentMaker->IsTransparent();
}

} // namespace

bool MissileAbilityHelper::IsClose(Vec3 from, const CarController& target)
{
    const Vec3 way = AimPoint(target) - from;
    return glm::dot(way, way) <= CloseDistanceSquared;
}

void MissileAbilityHelper::OnWake()
{
    move = _homing = true;
    ColliderComponent->SetEnabled(false);
    CallAfter(ArmingSeconds, [this] { Activate(); });
    Destroy(GetObject(), FuelSeconds);
    if (CarThatFiredThisMissile)
        CarThatFiredThisMissile->OnDisabledOrDestroyed.Add(this, &MissileAbilityHelper::CarDisable);
    // Fixed here, so that OnDisable ends the mirror warning only if this rocket asked for it.
    chasesPlayer = targetCarController && targetCarController->IsDrivenByPlayer();
    if (chasesPlayer)
        BoosterFeedback::StartMissileWarning(this);
}

void MissileAbilityHelper::OnDisable()
{
    if (chasesPlayer)
        BoosterFeedback::StopMissileWarning();
    else
        BoosterFeedback::HideTargetMarker(targetCarController);
}

void MissileAbilityHelper::Activate()
{
    // A rocket that burst before it was armed keeps its collider off.
    ColliderComponent->SetEnabled(move);
}

void MissileAbilityHelper::OnFrame()
{
    CheckPlayerGhost();
    if (!move)
        return;
    _elapsedSinceEnabled += Time::Delta();
    // At 0.15 of the 0.3 seconds the curve is read at 0.5; past 0.3 it stays at its end.
    const float speed =
        Math::Lerp(MinSpeed, MaxSpeed, SpeedCurve.Evaluate(Math::Clamp01(_elapsedSinceEnabled / TimeToFullSpeed)));
    GetObject()->SetPosition(Position() + GetObject()->Forward() * speed * Time::Delta());
    if (targetCarController)
        Steer();
}

void MissileAbilityHelper::Steer()
{
    // Once lost, homing never comes back, even if the ghost turns solid or the car pulls away.
    // StayHoming overrides this.
    _homing = _homing && !IsGhost(*targetCarController) && !IsClose(Position(), *targetCarController);
    if (!StayHoming && !_homing)
        return;
    const Quat wanted = Math::LookRotation(AimPoint(*targetCarController) - Position());
    // A share of the remaining turn, not a fixed angle: at 60 frames a second, 30 / 60 closes half
    // of it each frame.
    GetObject()->SetRotation(Math::Lerp(GetObject()->Rotation(), wanted, Time::Delta() * TurnRate));
}

void MissileAbilityHelper::CheckPlayerGhost()
{
    const Ref<CarController> player = GameController::PlayerCar();
    // Acts only on a change, so collisions are switched once for each turn into a ghost or back.
    if (!player || IsGhost(*player) == isPlayerTransparent)
        return;
    isPlayerTransparent = !isPlayerTransparent;
    Physics::IgnoreCollision(*GetObject(), *player->GetObject(), isPlayerTransparent);
}

void MissileAbilityHelper::OnTriggerEnter(Collider& other)
{
    const Ref<CarController> car = other.GetComponentInParent<CarController>();
    if (!move || !missileAbility || car == CarThatFiredThisMissile)
        return;
    // It bursts under the nose of a racer, which is thrown up and back. A blast at the tail would speed that car on.
    if (car)
        GetObject()->SetPosition(car->GetObject()->TransformPoint(UnderTheNose));
    StartExplosion();
}

void MissileAbilityHelper::StartExplosion()
{
    // Clearing the flag first lets a rocket burst once, however many contacts follow.
    if (!std::exchange(move, false))
        return;
    ColliderComponent->SetEnabled(false);
    missileGameObject->SetActive(false);
    ParticleExtensions::DestroyClean(trail, BlastSeconds, true, true);
    ParticleExtensions::PlayClean(explosionParticle, BlastSeconds, true);

    const float radius = missileAbility->abilityEffectDistance;
    // The car that fired is spared; others in range are hit, whether targeted or not.
    for (const Ref<CarController>& car : CarAbilityController::CarsWithin(Position(), radius, CarThatFiredThisMissile))
        car->CarAbilityController()->ExposeMissileBooster(missileAbility, Position());
    RoadBlast::Push(*GetObject(), radius, missileAbility->abilityEffectPower / TrafficPushDivisor,
                    RoadBlast::PushAt::Origin);
    Destroy(GetObject());
}
