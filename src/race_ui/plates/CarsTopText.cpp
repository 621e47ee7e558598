/*
 * Shows the player's censored profile name at once, then hides it for as long as a sabotage is
 * reported in use.
 */
#include "race_ui/plates/CarsTopText.h"

#include "abilities/CarAbilityController.h"
#include "core/profile/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "online/names/SwearWordCensorer.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarsTopText, FIELDS(CarTopText))

void CarsTopText::OnStart()
{
    CarTopText->SetText(SwearWordCensorer::Censor(PlayerProfile::RealName()));
    StartRoutine(ListenForSabotage());
}

Routine CarsTopText::ListenForSabotage()
{
    // The car and its ability controller may appear later than this text, and the subscription
    // below needs both.
    co_await Until([] { return GameController::PlayerCar() && GameController::PlayerCar()->CarAbilityController(); });
    GameController::PlayerCar()->CarAbilityController()->OnUsingSabatage.Add(this, &CarsTopText::HandleUsingSabatage);
}

void CarsTopText::HandleUsingSabatage(bool state)
{
    CarTopText->SetActive(!state);
}
