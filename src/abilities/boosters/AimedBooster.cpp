/*
 * Keeps the target of boosters fired at one car: the preview picks again every half second and
 * moves the marker along, while an opponent's decision picks once without a marker.
 */
#include "abilities/boosters/AimedBooster.h"

#include "abilities/controller/BoosterFeedback.h"

REFLECT(AimedBooster)

void AimedBooster::CheckExposedCar()
{
    preview.Stop();
    preview = StartRoutine(Preview());
}

void AimedBooster::CancelTargetIndicator()
{
    // Only the marker's car is cleared; exposedCar stays for a subclass that cancels the preview
    // just before it fires.
    preview.Stop();
    BoosterFeedback::HideTargetMarker(std::exchange(currentExposedCar, nullptr));
}

bool AimedBooster::ShouldAiUseAbility()
{
    CheckFast();
    isBot = isBot || exposedCar;
    return bool(exposedCar);
}

void AimedBooster::ReportNoTarget()
{
    DontNeedUseMesssage.SafeInvoke("No Opponent In Range!");
}

Routine AimedBooster::Preview()
{
    constexpr float Interval = 0.5f;
    for (;;) {
        CheckFast();
        if (exposedCar != currentExposedCar) {
            BoosterFeedback::HideTargetMarker(currentExposedCar);
            currentExposedCar = exposedCar;
        }
        BoosterFeedback::ShowTargetMarker(currentExposedCar);
        co_await Seconds(Interval);
    }
}
