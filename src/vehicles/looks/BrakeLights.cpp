#include "vehicles/looks/BrakeLights.h"

#include "engine/render/Glow.h"
#include "vehicles/physics/CarController.h"

REFLECT(BrakeLights, FIELDS(afterglow))

namespace {

/// Metres a second, each second. A driver slows mostly by lifting off, and that should show too.
constexpr float SharpSlowing = 6;

} // namespace

void BrakeLights::OnWake()
{
    car = GetComponentInParent<CarController>();
    lamps = GetComponentsInChildren<Glow>();
}

void BrakeLights::OnPhysicsStep()
{
    if (!car)
        return;
    const float slowing = (std::exchange(lastSpeed, car->CurrentSpeed()) - car->CurrentSpeed()) / Time::PhysicsStep;
    if (car->CurrentBrake() > 0 || car->InHandBrake() || slowing > SharpSlowing)
        litUntil = Time::Now() + afterglow;
    for (const Ref<Glow>& lamp : lamps)
        lamp->SetEnabled(Time::Now() < litUntil);
}
