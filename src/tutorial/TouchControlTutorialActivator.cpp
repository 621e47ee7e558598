/*
 * When Init is called, gives its object a sphere trigger of radius 140, which detects overlaps
 * without blocking anything.
 */
#include "tutorial/TouchControlTutorialActivator.h"

#include "engine/physics/Collider.h"

REFLECT(TouchControlTutorialActivator)

void TouchControlTutorialActivator::Init()
{
    constexpr float Radius = 140;
    sphereCollider = GetObject()->AddComponent<SphereCollider>();
    sphereCollider->SetRadius(Radius);
    sphereCollider->SetTrigger(true);
}
