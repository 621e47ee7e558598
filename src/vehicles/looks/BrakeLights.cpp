#include "vehicles/looks/BrakeLights.h"

#include "engine/render/Glow.h"
#include "vehicles/physics/CarController.h"

REFLECT(BrakeLights, FIELDS(afterglow))

void BrakeLights::OnWake()
{
    car = GetComponentInParent<CarController>();
    lamps = GetComponentsInChildren<Glow>();
}

void BrakeLights::OnFrame()
{
    if (car && (car->CurrentBrake() > 0 || car->InHandBrake()))
        litUntil = Time::Now() + afterglow;
    for (const Ref<Glow>& lamp : lamps)
        lamp->SetEnabled(Time::Now() < litUntil);
}
