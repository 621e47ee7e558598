/*
 * Passes firing and the opponent's decision on to the car's ability controller; no perk can fire
 * it, as the inherited ImplementSpecialAbility throws.
 */
#include "abilities/boosters/Shield.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Text.h"

REFLECT(Shield)

void Shield::ImplementAbility()
{
    Fire([this] { CarAbilityController->ImplementShieldAbility(this); });
}

std::string Shield::GetInfoText() const
{
    return "Shield " + Text::FromFloat(abilityEffectPower);
}

bool Shield::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldAiUsShield();
}
