/*
 * Sets a car's CatchupMultiplier from its lead over the player, about once a second. The two end
 * values come from the stage each time one starts, and MultiplierAtLead blends between 1 and one
 * of them.
 */
#include "vehicles/driving/CatchupSpeedMultiplierModifier.h"

#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CatchupSpeedMultiplierModifier, FIELDS(ModifierAtMaxDistanceAhead, ModifierAtMaxDistanceBehind))

void CatchupSpeedMultiplierModifier::OnEnable()
{
    // Heard only while enabled: a stage that starts in the meantime leaves the earlier values in
    // place.
    StageController::OnStageStarted.Add(this, &CatchupSpeedMultiplierModifier::UpdateModifieValues);
}

void CatchupSpeedMultiplierModifier::OnDisable()
{
    StageController::OnStageStarted.RemoveAll(this);
}

void CatchupSpeedMultiplierModifier::OnStart()
{
    car = GetComponent<CarController>();
}

void CatchupSpeedMultiplierModifier::UpdateModifieValues()
{
    const StageInfo& stage = StageController::Instance()->stageInfo;
    ModifierAtMaxDistanceAhead = stage.GetModifierAtMaxDistanceAhead();
    ModifierAtMaxDistanceBehind = stage.GetModifierAtMaxDistanceBehind();
}

void CatchupSpeedMultiplierModifier::OnFrame()
{
    if (_checkElapsed < CheckInterval) {
        _checkElapsed += Time::Delta();
        return;
    }
    _checkElapsed = 0;
    // With no player car the last multiplier stays in force until a later check.
    if (const Ref<CarController> player = GameController::PlayerCar())
        car->CatchupMultiplier =
            MultiplierAtLead(car->PositioningCar()->ProgressDistance - player->PositioningCar()->ProgressDistance);
}

float CatchupSpeedMultiplierModifier::MultiplierAtLead(float lead) const
{
    if (lead > 0)
        return Math::Lerp(1, ModifierAtMaxDistanceAhead, Math::InverseLerp(AheadStartDistance, AheadEndDistance, lead));
    return Math::Lerp(1, ModifierAtMaxDistanceBehind, Math::InverseLerp(BehindStartDistance, BehindEndDistance, lead));
}
