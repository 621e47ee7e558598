/*
 * Lays oil through the car's ability controller, which also decides when an opponent should do so.
 */
#include "abilities/boosters/SlickAbility.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Text.h"

REFLECT(SlickAbility)

void SlickAbility::ImplementAbility()
{
    Fire([this] { CarAbilityController->SlickMode(this); });
}

void SlickAbility::ImplementSpecialAbility()
{
    FireForPerk([this] {
        CarAbilityController->ImplementSpecialSlick(this);
        // Laying a patch needs no target, so the perk's cooldown always follows.
        return true;
    });
}

std::string SlickAbility::GetInfoText() const
{
    return "Slick Opponent " + Text::FromFloat(abilityEffectPower);
}

bool SlickAbility::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldUseSlick();
}
