/*
 * Routes firing, the range preview and an opponent's decision to the car's ability controller,
 * with cooldowns left to the base class.
 */
#include "abilities/boosters/SleepAbility.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Text.h"

REFLECT(SleepAbility)

void SleepAbility::ImplementAbility()
{
    Fire([this] { CarAbilityController->SleepMode(this); });
}

void SleepAbility::ImplementSpecialAbility()
{
    FireForPerk([this] {
        CarAbilityController->ImplementSpecialSleepAbility(this);
        // Returned without asking whether a car was in range, so the use counts even when nobody
        // is hit.
        return true;
    });
}

void SleepAbility::ShowAbility()
{
    CarAbilityController->ShowSleepAbility(this);
}

void SleepAbility::BreakShowAbility()
{
    CarAbilityController->BreakShowAbility();
}

std::string SleepAbility::GetInfoText() const
{
    return "SLEEP " + Text::FromFloat(abilityEffectPower);
}

bool SleepAbility::ShouldAiUseAbility()
{
    return CarAbilityController->ShouldUseSleep(this);
}
