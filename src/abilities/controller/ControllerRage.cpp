/*
 * Fills the rage meter from crashes, near misses, overtaking and time, and runs the rage state
 * once the observer reports it activated. Two routines then run side by side. RunRage drains the
 * meter and controls protection, looks and boosters, while RunRageTimer controls the booster lock,
 * the higher speed and the pushing of other cars. Both keep part of their effect for extraRageTime
 * after their main phase. SetRageObserver must come before activation, since the routines use
 * rageObserver without checking it.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/rage/AntiCollisionChecker.h"
#include "abilities/rage/RageObserver.h"
#include "race/traffic/DummyCar.h"
#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"
#include "vehicles/looks/MeshEffectsController.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float MinCrashImpulse = 600;
constexpr float RagePerImpulse = 0.002f;
constexpr float MinCrashRage = 5;
constexpr float MaxCrashRage = 25;
constexpr float NearMissRage = 10;
constexpr float OvertakeRage = 5;
constexpr float AutoFillRage = 4;
constexpr float AutoFillInterval = 2;

constexpr float TrafficPush = 6000;
constexpr float OpponentPush = 25000;
/// Metres a second.
constexpr float MinPushingSpeed = 15;

} // namespace

void CarAbilityController::SetRageObserver()
{
    DestroyNow(rageObserver);
    rageObserver = GetObject()->AddComponent<RageObserver>();
    rageObserver->Owner = CarController;
    rageObserver->OnRageActivated.Add(this, &CarAbilityController::HandleRageActivated);
    // The car's event outlives the replaced observer, so the old handler has to go first.
    // Otherwise a second call would grant rage twice for each crash.
    CarController->OnCrashedOtherCarWithImpulse.RemoveAll(this);
    CarController->OnCrashedOtherCarWithImpulse.Add(this, &CarAbilityController::HandleCarCrashed);
    // These events are shared by the whole game, not tied to one car, so they are cleared in the
    // same way before the player's car subscribes again.
    StopListeningForTricks();
    if (IsPlayer()) {
        NearMissControl::PlayerMakeNearMiss.Add(this, &CarAbilityController::HandleMakeNearMiss);
        OverTakeControl::PlayerMakeOverTake.Add(this, &CarAbilityController::HandleMakeOverTake);
    }
}

void CarAbilityController::StopListeningForTricks()
{
    NearMissControl::PlayerMakeNearMiss.RemoveAll(this);
    OverTakeControl::PlayerMakeOverTake.RemoveAll(this);
}

void CarAbilityController::AddRage(float amount)
{
    if (rageObserver)
        rageObserver->AddRageValue(amount);
}

void CarAbilityController::HandleCarCrashed(float impulse)
{
    // Impulses from 600 up to 2500 give the minimum of 5, since 600 * 0.002 is only 1.2. An
    // impulse of 5000 gives 10, and from 12500 on the result stays at 25.
    if (impulse >= MinCrashImpulse)
        AddRage(Math::Clamp(impulse * RagePerImpulse, MinCrashRage, MaxCrashRage));
}

void CarAbilityController::HandleMakeNearMiss()
{
    Log::Debug("Make Near Miss for Rage ");
    AddRage(NearMissRage);
}

void CarAbilityController::HandleMakeOverTake()
{
    Log::Debug("Make Over Take for Rage ");
    AddRage(OvertakeRage);
}

void CarAbilityController::AutoFillRageStart()
{
    Restart(rageAutoFill, RunAutoFill());
}

Routine CarAbilityController::RunAutoFill()
{
    // Has no end of its own. The first gain comes before the first wait, then 4 more follow every
    // 2 seconds.
    for (;;) {
        AddRage(AutoFillRage);
        co_await Seconds(AutoFillInterval);
    }
}

bool CarAbilityController::ShouldUseRage() const
{
    return rageObserver && rageObserver->IsRageUsable();
}

void CarAbilityController::ActivateRage()
{
    rageObserver->StartFirstCoolDown();
}

// Creates the checker on first use and afterwards only switches it. Turning it off on a car that
// never had one does nothing, so RunRage can do so for opponents too.
void CarAbilityController::AntiCollisionActivator(bool activate)
{
    if (const Ref<AntiCollisionChecker> ram = GetComponent<AntiCollisionChecker>())
        ram->SetEnabled(activate);
    else if (activate)
        GetObject()->AddComponent<AntiCollisionChecker>()->Initialize(CarController);
}

void CarAbilityController::HandleRageActivated()
{
    if (IsPlayer())
        AntiCollisionActivator(true);
    Restart(rageRun, RunRage());
    // An opponent gets the player's grip too, which is meant.
    CarController->InitializePlayerHandling();
}

Routine CarAbilityController::RunRage()
{
    // Fixed at the start, so that the value held now lasts for rageTime. If the meter held 100 and
    // rageTime were 5, it would lose 20 a second.
    const float drainRate = rageObserver->RageValue / RageObserver::rageTime;
    for (const Ref<Booster>& booster : CarAbilities)
        booster->EnterRageMode();
    // Clears earlier effects at the start, because the protection set below only refuses new hits.
    CancelAllExposed(true);
    SetRageLook(true);
    rageObserver->RageStarted();
    inRageNotExpose = rageObserver->inCoolDown = rageObserver->extraTime = true;
    SetRageTime(RageObserver::rageTime);

    while (rageObserver->RageValue > 0) {
        co_await NextFrame();
        rageObserver->DecreaseRageValue(Time::Delta() * drainRate);
    }

    for (const Ref<Booster>& booster : CarAbilities)
        booster->FinishRageMode();
    // Protection ends as soon as the meter is empty, while the ram checker stays on until the
    // extra time has passed.
    inRageNotExpose = false;
    SetRageLook(false);
    rageObserver->RageFinished();
    rageObserver->StartFirstCoolDown();

    co_await Seconds(extraRageTime);
    AntiCollisionActivator(false);
    rageObserver->extraTime = false;
}

void CarAbilityController::SetRageLook(bool shown)
{
    rageAura->SetActive(shown);
    if (meshEffectsController)
        meshEffectsController->SetRageEffect(shown);
}

// Starting again replaces the running timer, so its pending end cannot unlock the boosters or
// reset the speed too early.
void CarAbilityController::SetRageTime(float seconds)
{
    Restart(rageTimer, RunRageTimer(seconds));
}

Routine CarAbilityController::RunRageTimer(float seconds)
{
    BoosterFeedback::ShakeCamera(CarController);
    for (const Ref<Booster>& booster : CarAbilities)
        booster->OnLockedStateChangedBooster.SafeInvoke(booster, true);
    CarController->RageSpeedCross = RageSpeedFactor;
    ragePushes = true;

    co_await Seconds(seconds);
    for (const Ref<Booster>& booster : CarAbilities)
        booster->OnLockedStateChangedBooster.SafeInvoke(booster, false);
    rageObserver->OnRageEffectFinished.SafeInvoke();

    co_await Seconds(extraRageTime);
    // The boosters are unlocked before this wait, but pushing and speed last until now. With 5
    // seconds of rage and 2 extra, the lock would end after 5 and the push after 7.
    ragePushes = false;
    CarController->RageSpeedCross = 1;
}

void CarAbilityController::HandleTouchEffectOfRageObser(const Contact& collision)
{
    if ((!ragePushes && !inDeparture) || !collision.body)
        return;
    const bool isTraffic = bool(collision.body->GetComponent<DummyCar>());
    const Ref<::CarController> rival = collision.body->GetComponent<::CarController>();
    // Traffic is pushed at any speed. Anything else needs this car to drive at least 15 metres a
    // second, and the player's car is never pushed.
    if (!isTraffic && (CarController->CurrentSpeed() < MinPushingSpeed || (rival && rival->IsDrivenByPlayer())))
        return;
    const Vec3 away = Math::Normalized(collision.body->Position() - Position());
    collision.body->AddImpulseAt(away * (isTraffic ? TrafficPush : OpponentPush), collision.point);
    Log::Debug("{}", isTraffic ? "Force Dummy" : "Force Opponent");
}
