/*
 * Sends firing, the aim preview and an opponent's decision to the car's ability controller, and
 * wraps firing in the shared cooldown handling.
 */
#include "abilities/boosters/ShockWaveAbility.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Text.h"

REFLECT(ShockWaveAbility)

void ShockWaveAbility::ImplementAbility()
{
    Fire([this] { CarAbilityController->ShockWaveMode(this); });
}

void ShockWaveAbility::ImplementSpecialAbility()
{
    FireForPerk([this] {
        CarAbilityController->ImplementSpecialShockWaveAbility(this);
        // Needs no target, so a perk's use always counts and starts the perk's cooldown.
        return true;
    });
}

void ShockWaveAbility::ShowAbility()
{
    CarAbilityController->ShowShockWaveAbility(this);
}

void ShockWaveAbility::BreakShowAbility()
{
    CarAbilityController->BreakShowShockWaveAbility();
}

std::string ShockWaveAbility::GetInfoText() const
{
    return "Shock Wave " + Text::FromFloat(abilityEffectPower) + "NW";
}

bool ShockWaveAbility::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldUseShockWave(this);
}
