/*
 * Lays a mine behind or beneath the car and applies its blast to a car that it catches.
 * ShockMineMode runs on the car that drops the mine and hands it both its owner and its booster.
 * ExposeShockMine runs on the victim and reaches the owner through that booster.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Shockmine.h"
#include "abilities/boosters/ShockmineHelper.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/PerkBonus.h"
#include "engine/base/Random.h"
#include "vehicles/physics/CarController.h"

void CarAbilityController::ImplementShockMine(Ref<Shockmine> shockmine)
{
    StartRoutine(ShockMineMode(shockmine));
}

Routine CarAbilityController::ShockMineMode(Ref<Shockmine> shockmine)
{
    constexpr float DropSeconds = 0.01f;
    shockmine->OnBoosterStartUsed.SafeInvoke(shockmine);
    // Taken before the wait, so the mine lies where the car was at the moment of use. Without road
    // beneath, the "Back" point serves instead.
    const Vec3 place = RoadBeneath().value_or(PlaceOf("Back"));
    TellPerksUsed(*shockmine);

    co_await Seconds(DropSeconds);
    const Ref<ShockmineHelper> mine = Instantiate(shockMineHelperPrefab, {place, {}});
    mine->ourCar = CarController;
    mine->Shockmine = shockmine;
    mine->SetActive(true);
    shockmine->OnBoosterStopUsed.SafeInvoke(shockmine);
}

bool CarAbilityController::ShouldUseShockMine() const
{
    constexpr int OneIn = 19;
    // The draw is made anew at each call, so the more often this is asked, the sooner a mine
    // falls.
    return Random::Range(0, OneIn) == 0;
}

void CarAbilityController::ExposeShockMine(Ref<Shockmine> shockmine, Vec3 explosionPoint)
{
    constexpr float PushDivisor = 1.5f;
    if (!AcceptsHit(*shockmine, {.ghost = ExposureRules::Ghost::Hit}))
        return;
    BoosterFeedback::ShakeCamera(CarController);
    RegisterHit(*shockmine);
    const float relief = PerkBonus::LastListed(perks, &Perk::GetLessEffectPercentage, *shockmine).share;
    TellPerksExposed(*shockmine);
    // With a power of 3000 and a relief of 0.5, the force is 0.5 * 3000 / 1.5 = 1000.
    CarController->RB()->AddExplosionForce((1 - relief) * shockmine->abilityEffectPower / PushDivisor, explosionPoint,
                                           shockmine->abilityEffectDistance);
    TakeDamage(*shockmine);

    if (shockmine->CarAbilityController->IsPlayer())
        BoosterFeedback::CheerTrap();
    BoosterFeedback::Gloat(shockmine->Car(), 9);
    BoosterFeedback::Grumble(CarController);
}
