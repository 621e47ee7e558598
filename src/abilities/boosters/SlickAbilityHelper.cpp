/*
 * Removes a patch of oil with its stage, or hides it once it is used up.
 */
#include "abilities/boosters/SlickAbilityHelper.h"

#include "engine/physics/Collider.h"
#include "race/stage/StageController.h"

REFLECT(SlickAbilityHelper, FIELDS(trigger))

void SlickAbilityHelper::OnWake()
{
    StageController::OnStageCompleted.Add(this, &SlickAbilityHelper::HandleStageCompleted);
}

void SlickAbilityHelper::CloseSlick()
{
    constexpr float VanishSeconds = 0.1f;
    // Off at once, so no second car sets it off in the 0.1 seconds before it vanishes.
    trigger->SetEnabled(false);
    CallAfter(VanishSeconds, [this] { SetActive(false); });
}
