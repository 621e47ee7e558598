/*
 * Starts a boost through the car's ability controller, and sets the car's cap for outside boosts
 * from this booster's power.
 */
#include "abilities/boosters/TurboAbility.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Text.h"
#include "vehicles/physics/CarController.h"

REFLECT(TurboAbility)

void TurboAbility::ImplementAbility()
{
    Fire([this] { CarAbilityController->TurboMode(this); });
}

void TurboAbility::ImplementSpecialAbility()
{
    FireForPerk([this] {
        CarAbilityController->ImplementSpecialTurboAbility(this);
        return true;
    });
}

void TurboAbility::InitChild()
{
    // Must follow InitAbiltyData, or the cap would come from the template's level 1 power.
    Car()->MaximumExternalCross = abilityEffectPower;
}

std::string TurboAbility::GetInfoText() const
{
    return "Turbo " + Text::FromFloat(abilityEffectPower);
}

bool TurboAbility::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldUseTurbo();
}
