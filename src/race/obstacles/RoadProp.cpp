/*
 * Passes a collider with the car tag on to the subclass's React and schedules the prop's removal.
 */
#include "race/obstacles/RoadProp.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/tween/Animator.h"
#include "vehicles/physics/CarController.h"

REFLECT(RoadProp, FIELDS(_Animator, _AudioSource))

namespace {

constexpr float PitchSpread = 0.3f;

} // namespace

void RoadProp::OnTriggerEnter(Collider& other)
{
    if (isActive || other.GetObject()->Tag() != CarController::CarTag)
        return;
    // React has to set isActive itself, or the next car sets the prop off again.
    React(other.GetComponent<CarController>());
    Destroy(GetObject(), _DestroyTime);
}

void RoadProp::PlayHitSound()
{
    _AudioSource->SetPitch(1 + Random::Sounds().Range(0.0f, PitchSpread));
    _AudioSource->Play();
}
