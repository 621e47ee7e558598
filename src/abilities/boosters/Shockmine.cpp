/*
 * Fires through the car's ability controller, which also decides for an opponent; a perk's use
 * throws.
 */
#include "abilities/boosters/Shockmine.h"

#include "abilities/CarAbilityController.h"

REFLECT(Shockmine)

void Shockmine::ImplementAbility()
{
    Fire([this] { CarAbilityController->ImplementShockMine(this); });
}

std::string Shockmine::GetInfoText() const
{
    return "No in use";
}

bool Shockmine::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldUseShockMine();
}
