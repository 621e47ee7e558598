/*
 * Finds a target for a missile, launches the rocket and applies its hit. The target may be null,
 * in which case the rocket flies straight ahead. The launch gives the rocket its owner, booster
 * and target before activating it, and inMissile then blocks another launch for the reload time.
 * On the victim, ExposeMissileBooster checks whether the hit counts and leaves the effects to
 * DoExposeMissileBooster.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Missile.h"
#include "abilities/boosters/MissileAbilityHelper.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/Perk.h"
#include "vehicles/physics/CarController.h"

namespace {

/// Metres along the road.
constexpr float MinLead = 7.5f;
constexpr float MaxLead = 150;
constexpr float MuzzleDistance = 0.5f;
constexpr float ReloadSeconds = 1;
constexpr float BlastLift = 4;

} // namespace

Ref<CarController> CarAbilityController::GetMissileCar() const
{
    const Object& own = *CarController->GetObject();
    return NearestTarget([&own](::CarController& car) {
        // The lead is measured along the world's z axis, not by route progress as for sabotage.
        // Both limits are exclusive, so a car exactly 7.5 metres ahead is too close.
        const float lead = car.Position().z - own.Position().z;
        return lead > MinLead && lead < MaxLead && IsFront(own, *car.GetObject());
    });
}

void CarAbilityController::ImplementMissileAbility(Ref<Missile> missile, Ref<::CarController> targetCar)
{
    missile->OnBoosterStartUsed.SafeInvoke(missile);
    if (!inMissile)
        StartRoutine(MissileAbilityCoroutine(missile, targetCar));
    missile->OnBoosterStopUsed.SafeInvoke(missile);
}

Routine CarAbilityController::MissileAbilityCoroutine(Ref<Missile> missile, Ref<::CarController> targetCar)
{
    inMissile = true;
    const Object& own = *CarController->GetObject();
    const Vec3 muzzle = PlaceOf("Sensors/frontSensor") + own.Forward() * MuzzleDistance;
    const Vec3 heading = targetCar ? targetCar->Position() - Position() : own.Forward();
    const Ref<MissileAbilityHelper> rocket = Instantiate(missileAbilityHelper, {muzzle, Math::LookRotation(heading)});
    rocket->CarThatFiredThisMissile = CarController;
    rocket->missileAbility = missile;
    if (targetCar) {
        rocket->targetCarController = targetCar;
        // Settled once at launch: the player's rocket keeps homing at any distance, an opponent's
        // only if the target is close at this moment.
        rocket->StayHoming = IsPlayer() || MissileAbilityHelper::IsClose(Position(), *targetCar);
        TellPerksUsed(*missile);
    }
    rocket->SetActive(true);

    co_await Seconds(ReloadSeconds);
    inMissile = false;
    missile->useIfNull = false;
}

void CarAbilityController::ExposeMissileBooster(Ref<Missile> missile, Vec3 position)
{
    using enum EmojiType;
    if (!AcceptsHit(*missile, {.ghost = ExposureRules::Ghost::SafeAfterPerks}))
        return;
    DoExposeMissileBooster(missile, position);
    // The shares add up to 7 of 7, so an opponent that fires always shows an emoji. The victim's
    // below add up to 6, which leaves one chance in seven for none.
    BoosterFeedback::ShowEmoji(missile->Car(), 7, {{Sunglass, 4}, {Laugh, 2}, {Blinking, 1}});
    BoosterFeedback::ShowEmoji(CarController, 7, {{Annoyed, 4}, {Cry, 2}});
}

// Does not ask AcceptsHit itself. A direct call therefore hits through shield, beam and perks.
void CarAbilityController::DoExposeMissileBooster(Ref<Missile> missile, Vec3 position)
{
    BoosterFeedback::ShakeCamera(CarController);
    if (missile->CarAbilityController->IsPlayer())
        BoosterFeedback::PlayRandomSticker();
    RegisterHit(*missile);
    // These perks count as used, but nothing weakens a missile.
    for (const Ref<Perk>& perk : perks)
        if (perk->GetLessEffectPercentage(*missile) > 0)
            perk->HandleUsed();
    TellPerksExposed(*missile);
    CarController->RB()->AddExplosionForce(missile->abilityEffectPower, position, missile->abilityEffectDistance,
                                           BlastLift);
    ShowMark(missileHitParticle);
    TakeDamage(*missile);
}
