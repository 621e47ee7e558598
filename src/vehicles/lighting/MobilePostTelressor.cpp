/*
 * Writes the player's speed into the effect's material each frame, as a share of the car's rated
 * speed, and switches its blur on request.
 */
#include "vehicles/lighting/MobilePostTelressor.h"

#include "engine/render/PostEffect.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(MobilePostTelressor, FIELDS(effect))

namespace {

constexpr char SpeedValue[] = "_Speed";

} // namespace

void MobilePostTelressor::OnWake()
{
    // The first to wake keeps the place; a later one removes its whole object.
    if (instance)
        Destroy(GetObject());
    else
        instance = this;
}

void MobilePostTelressor::OnFrame()
{
    const Ref<CarController> player = GameController::PlayerCar();
    if (!player)
        effect->GetMaterial().SetFloat(SpeedValue, 0);
    else if (player->CurrentSpeed() > 0)
        effect->GetMaterial().SetFloat(SpeedValue, player->SpeedInKPH() / float(std::max(player->GetCarSpeed(), 1)));
}

void MobilePostTelressor::ToggleBlur(bool value)
{
    effect->GetMaterial().SetFloat("_Blur", value ? 1 : 0);
}

void MobilePostTelressor::DisablePostProcessing()
{
    effect->SetEnabled(false);
    // Stops OnFrame as well, which has nothing left to feed.
    SetEnabled(false);
}
