/*
 * One flag decides whether the perk's booster may fire. CoolDown and WaitForRaceStart clear it,
 * and the timer or the race's start sets it again.
 */
#include "abilities/perks/TriggerPerk.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "race/flow/GameController.h"

REFLECT(TriggerPerk)

void TriggerPerk::MakeBooster(const std::string& boosterId)
{
    booster = carAbilityController->CreateBooster(boosterId, GetObject());
    // The booster stays null here, and FireBooster then logs an error instead of firing.
    if (!booster)
        return;
    booster->BelongToPerk = this;
    booster->IsPerk = true;
}

void TriggerPerk::FireBooster()
{
    if (!booster)
        Log::Error("Booster İs Null ");
    else if (activated)
        booster->ImplementSpecialAbility();
}

void TriggerPerk::CoolDown(float seconds)
{
    activated = false;
    // Without this, an earlier timer still running would end the new cooldown too soon.
    coolDownTimer.Stop();
    coolDownTimer = CallAfter(seconds, [this] { activated = true; });
}

void TriggerPerk::WaitForRaceStart()
{
    activated = false;
    if (const Ref<GameController> race = GameController::Instance())
        race->OnStartRaceAction.Add(this, [this] { activated = true; });
}
