/*
 * Hands both ways of firing to the car's ability controller; a perk's use starts its cooldown only
 * if the controller returns true.
 */
#include "abilities/boosters/Beam.h"

#include "abilities/CarAbilityController.h"

REFLECT(Beam)

void Beam::ImplementAbility()
{
    Fire([this] { CarAbilityController->ImplementBeamAbility(this); });
}

void Beam::ImplementSpecialAbility()
{
    FireForPerk([this] { return CarAbilityController->ImplementSpecialBeamAbility(this); });
}

std::string Beam::GetInfoText() const
{
    return "BEAN NO In use";
}

bool Beam::ShouldAiUseAbility()
{
    return false;
}
