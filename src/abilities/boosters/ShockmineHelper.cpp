/*
 * Runs a laid mine from waking to blast. It blinks and waits for a touch: other cars and traffic
 * set it off at once, while the owner is let through until ActivateToPlayer runs after 3 seconds.
 * The blast happens once, and the object then stays 2 seconds longer for its particles. The owner
 * must be set before the mine wakes, or it will not go with that car.
 */
#include "abilities/boosters/ShockmineHelper.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Shockmine.h"
#include "abilities/controller/RoadBlast.h"
#include "core/util/ParticleExtensions.h"
#include "engine/render/Glow.h"
#include "engine/render/ParticleSystem.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

REFLECT(ShockmineHelper, FIELDS(bombParticle, redLight, mineModel, trigger))

namespace {

constexpr float ArmingSeconds = 3;
constexpr float BlinkSeconds = 0.2f;
constexpr float DimLight = 0.3f;
constexpr float BlastSeconds = 2;
constexpr float TrafficPushDivisor = 20;

} // namespace

void ShockmineHelper::OnWake()
{
    StageController::OnStageCompleted.Add(this, &ShockmineHelper::Remove);
    if (ourCar)
        ourCar->OnDisabledOrDestroyed.Add(this, &ShockmineHelper::Remove);
    CallAfter(ArmingSeconds, [this] { ActivateToPlayer(); });
}

void ShockmineHelper::OnFrame()
{
    age += Time::Delta();
    // Fades from 1 to 0.3 and back in 0.4 seconds; at age 0.1 PingPong gives 0.5 and the alpha is
    // 0.65.
    redLight->color.a = Math::Lerp(1, DimLight, Math::PingPong(age / BlinkSeconds, 1));
}

void ShockmineHelper::TouchedBy(const CarController* toucher)
{
    if (!activateToPlayer && ourCar && ourCar == toucher)
        Log::Debug("bizim mine ve 3 saniye daha dolamadı");
    else
        ActivateBomb();
}

void ShockmineHelper::ActivateBomb()
{
    // Two cars may touch it in one step.
    if (!trigger->IsEnabled() || !Shockmine)
        return;
    trigger->SetEnabled(false);
    mineModel->SetActive(false);
    redLight->SetActive(false);
    ParticleExtensions::PlayClean(bombParticle, BlastSeconds, true);

    const float radius = Shockmine->abilityEffectDistance;
    // An owner who is still let through is also spared by a blast that another car sets off.
    const Ref<CarController> spared = activateToPlayer ? nullptr : ourCar;
    for (const Ref<CarController>& car : CarAbilityController::CarsWithin(Position(), radius, spared))
        car->CarAbilityController()->ExposeShockMine(Shockmine, Position());
    RoadBlast::Push(*GetObject(), radius, Shockmine->abilityEffectPower / TrafficPushDivisor,
                    RoadBlast::PushAt::CenterOfMass);
    Destroy(GetObject(), BlastSeconds);
}
