/*
 * Answers the backfire event of the car above it with a random pop and a matching flame from every
 * pipe. Without a car it subscribes to nothing.
 */
#include "vehicles/effects/ExhaustBackfireManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/physics/CarController.h"

REFLECT(ExhaustBackfireManager, FIELDS(source, backfireClips, exhaustEffect))

void ExhaustBackfireManager::OnWake()
{
    if (const Ref<CarController> car = GetComponentInParent<CarController>())
        car->BackFireAction.Add(this, &ExhaustBackfireManager::BackFireAction);
}

void ExhaustBackfireManager::OnFrame()
{
    if (Input::DebugKeyPressed(Key::Space))
        BackFireAction();
}

void ExhaustBackfireManager::BackFireAction()
{
    RandomStream& random = Random::Looks();
    // The upper bound is left out, so this draws 0 or 1 and half of the calls do nothing.
    if (random.Range(0, 2) == 0)
        return;
    if (!backfireClips.empty())
        source->PlayOneShot(backfireClips[size_t(random.Range(0, int(backfireClips.size())))]);
    if (exhaustEffect.empty())
        return;
    // Drawn once from the first pipe's list, so that all pipes show the same kind. A pipe with a
    // shorter list is skipped when the number lies beyond its end.
    const size_t kind = size_t(random.Range(0, int(exhaustEffect.front()._exhaustVFX.size())));
    for (const ExhaustVFXContainer& pipe : exhaustEffect)
        if (kind < pipe._exhaustVFX.size())
            pipe._exhaustVFX[kind]->Play();
}
