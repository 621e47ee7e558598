/*
 * Acts on one car ahead: the button's use takes the target picked before, a perk's use picks its
 * own on the spot.
 */
#include "abilities/boosters/Sabotage.h"

#include "abilities/CarAbilityController.h"
#include "abilities/controller/BoosterFeedback.h"

REFLECT(Sabotage)

void Sabotage::ImplementAbility()
{
    constexpr float MarkerSeconds = 3;
    // Ends the preview's marker before the timed one of 3 seconds goes up; the other order would
    // take that one away.
    CancelTargetIndicator();
    if (!exposedCar) {
        ReportNoTarget();
        return;
    }
    Fire([this] { CarAbilityController->SabotageMode(this, exposedCar); });
    BoosterFeedback::ShowTargetMarker(exposedCar, MarkerSeconds);
}

void Sabotage::ImplementSpecialAbility()
{
    FireForPerk([this] {
        const Ref<CarController> target = PickTarget();
        if (target)
            CarAbilityController->ImplementSpecialSabotageAbility(this, target);
        else
            DontNeedUseMesssage.SafeInvoke("THERE IS NO CAR INFRONT OF YOU!");
        // Without a target the perk is not put on cooldown.
        return bool(target);
    });
}

std::string Sabotage::GetInfoText() const
{
    return "No in use";
}

Ref<CarController> Sabotage::PickTarget() const
{
    return CarAbilityController->ImplemeSantableSabotage();
}
