/*
 * Fires at the car picked beforehand and uses the pick up, or refuses when there is none and
 * useIfNull is off.
 */
#include "abilities/boosters/Missile.h"

#include "abilities/CarAbilityController.h"
#include "abilities/controller/BoosterFeedback.h"

REFLECT(Missile)

void Missile::ImplementAbility()
{
    CancelTargetIndicator();
    // Taken out of exposedCar, so the next firing needs a fresh pick.
    const Ref<CarController> target = std::exchange(exposedCar, nullptr);
    if (!target && !useIfNull) {
        ReportNoTarget();
        return;
    }
    // The rocket takes the marker away, so a firing that launches none must not show one.
    const bool marks = !isBot && !CarAbilityController->inMissile;
    // Fire runs the callback before it returns, so the local target can be captured by reference.
    Fire([&] { CarAbilityController->ImplementMissileAbility(this, target); });
    if (marks)
        BoosterFeedback::ShowTargetMarker(target);
}

void Missile::ImplementSpecialAbility()
{
    Log::Debug("Şuan Missile için perk eklenmedi.. Eklendiginde kod eklenebilir.Diger Classlardan örnek Alabilirsin bu "
               "kısmı");
}

std::string Missile::GetInfoText() const
{
    return "No in Use";
}

Ref<CarController> Missile::PickTarget() const
{
    return CarAbilityController->GetMissileCar();
}
