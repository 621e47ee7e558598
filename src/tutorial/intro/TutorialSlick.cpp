/*
 * Waits for one car to come closer than 4 units, then turns on that car's slick effects, removes
 * itself and spawns the spray at the car's place. Without a car to watch, it just lies there.
 */
#include "tutorial/intro/TutorialSlick.h"

#include "engine/render/ParticleSystem.h"
#include "tutorial/intro/TutorialBlast.h"
#include "vehicles/physics/CarController.h"

REFLECT(TutorialSlick, FIELDS(particle), OPTIONAL(TargetCarController))

void TutorialSlick::OnStart()
{
    // It lies flat on the road.
    GetObject()->SetRotation(Math::Euler({-90, 0, 0}));
}

void TutorialSlick::OnFrame()
{
    if (!TargetCarController ||
        TutorialBlast::DistanceSquared(TargetCarController->Position(), Position()) >= Range * Range)
        return;
    TargetCarController->SetActiveTutorialSlickEffects(true);
    Destroy(GetObject());
    const Ref<Object> car = TargetCarController->GetObject();
    const Ref<ParticleSystem> spray =
        Instantiate(particle, {car->Position() + Vec3{0, EffectHeight, 0}, car->Rotation(), car});
    spray->Emit(1);
}
