/*
 * Throws cars into the air while the owner rages: first those in a sphere around it when the run
 * starts, then those that enter its trigger box. Both paths end in AddForce, which filters out the
 * owner and recent victims, and wrecks traffic but only marks other cars with effects. Initialize
 * must supply the car before a trigger arrives, since OnTriggerEnter uses it unchecked.
 */
#include "abilities/rage/AntiCollisionChecker.h"

#include "abilities/CarAbilityController.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/rage/RageObserver.h"
#include "engine/physics/Physics.h"
#include "race/stage/CoinCollector.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/physics/CarController.h"

REFLECT(AntiCollisionChecker)

namespace {

constexpr Vec3 BoxSize{4, 4, 12};
constexpr float BlastRadius = 5;
/// Radians a second, head over heels.
constexpr Vec3 Spin{15, 0, 0};
constexpr float SecondsBetweenThrows = 1;
/// Real seconds for which a thrown traffic car passes through everything.
constexpr float PassThroughSeconds = 1.5f;

/// Traffic is pooled, so a collider must turn solid again even when the ramming car goes first.
struct PassThrough {
    explicit PassThrough(Ref<Collider> opened) : collider(std::move(opened)) { collider->SetTrigger(true); }
    PassThrough(const PassThrough&) = delete;
    PassThrough& operator=(const PassThrough&) = delete;
    ~PassThrough()
    {
        // The collider may be gone by the time the wait ends, so it is looked up again.
        if (Collider* opened = collider.Get())
            opened->SetTrigger(false);
    }

    Ref<Collider> collider;
};

} // namespace

void AntiCollisionChecker::Initialize(Ref<CarController> owner)
{
    car = std::move(owner);
    box = GetObject()->GetOrAddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(BoxSize);
    box->SetEnabled(true);
}

void AntiCollisionChecker::OnEnable()
{
    // The box is null until Initialize has run, and Initialize enables it itself.
    if (box)
        box->SetEnabled(true);
    RageObserver::OnRageStartedAntiCollision.Add(this, &AntiCollisionChecker::OnRageStarted);
}

void AntiCollisionChecker::OnDisable()
{
    if (box)
        box->SetEnabled(false);
    RageObserver::OnRageStartedAntiCollision.RemoveAll(this);
}

void AntiCollisionChecker::OnRageStarted(const Ref<CarController>& ragingCar)
{
    // The event is static and carries any car's rage, so other cars' runs are ignored here.
    if (ragingCar != car)
        return;
    const LayerMask cars = LayerMask::Only(Layers::Find("Car").value());
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), BlastRadius, cars))
        AddForce(*collider);
}

void AntiCollisionChecker::OnTriggerEnter(Collider& other)
{
    // extraTime keeps the ram working for the moment after rageActivated has dropped.
    const Ref<RageObserver> rage = car->CarAbilityController()->rageObserver;
    if ((rage->rageActivated || rage->extraTime) && other.GetObject()->Tag() == CarController::CarTag)
        AddForce(other);
}

bool AntiCollisionChecker::ClaimThrow(const Ref<Rigidbody>& body)
{
    // Old entries go first, so a body thrown at 10.0 is refused at 10.5 and accepted at 11.2. A
    // refusal does not renew the time. This also yields one throw for a car with several colliders
    // in the blast.
    std::erase_if(thrown, [](const auto& entry) { return Time::Now() - entry.second > SecondsBetweenThrows; });
    if (std::ranges::any_of(thrown, [&](const auto& entry) { return entry.first == body; }))
        return false;
    thrown.emplace_back(body, Time::Now());
    return true;
}

void AntiCollisionChecker::AddForce(Collider& collider)
{
    const Ref<Rigidbody> body = collider.AttachedBody();
    // ClaimThrow comes last because it records the body; the owner must never enter the list.
    if (!body || body == car->RB() || !ClaimThrow(body))
        return;
    if (const Ref<DummyCar> traffic = body->GetComponent<DummyCar>()) {
        WreckTraffic(*traffic, collider);
    } else {
        BoosterFeedback::PlayRandomSticker();
        BoosterFeedback::ShowRamExplosion(collider.Position(), false);
    }
    // A velocity change ignores mass, so heavy and light cars rise alike.
    body->AddForce(Axis::Up * Force, ForceMode::VelocityChange);
    body->SetAngularVelocity(Spin);
}

void AntiCollisionChecker::WreckTraffic(DummyCar& traffic, Collider& collider)
{
    traffic.Stop();
    StartRoutine(DelayAndOpenColliderTrigger(&collider));
    BoosterFeedback::ShowRamExplosion(traffic.Position(), true);
    CoinCollector::CreditExplodedCar();
}

Routine AntiCollisionChecker::DelayAndOpenColliderTrigger(Ref<Collider> collider)
{
    // The guard lives in the coroutine's frame, so the collider turns solid again even if the
    // routine is destroyed during the wait. The Ref is taken by value for the same reason: the
    // frame keeps its own copy.
    const PassThrough untilReturn(collider);
    co_await RealSeconds(PassThroughSeconds);
}
