/*
 * Takes the height out of the car's forward direction each frame, so the car's pitch and roll
 * never reach the object. With no car above it, the object is destroyed at the start.
 */
#include "vehicles/looks/ProjectorStabilizationTransform.h"

#include "vehicles/physics/CarController.h"

REFLECT(ProjectorStabilizationTransform)

void ProjectorStabilizationTransform::OnStart()
{
    Car = GetComponentInParent<CarController>();
    if (!Car)
        Destroy(GetObject());
}

void ProjectorStabilizationTransform::OnFrame()
{
    if (!Car)
        return;
    const Vec3 nose = Car->GetObject()->Forward();
    GetObject()->SetRotation(Math::LookRotation({nose.x, 0, nose.z}));
}
