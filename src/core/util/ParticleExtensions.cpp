/*
 * Starts or winds down a particle effect and schedules its object for destruction, with PlayClean
 * finishing through DestroyClean.
 */
#include "core/util/ParticleExtensions.h"

#include "engine/render/ParticleSystem.h"

void ParticleExtensions::PlayClean(Ref<ParticleSystem> effect, float seconds, bool detach)
{
    effect->SetActive(true);
    effect->Play();
    // The effect has just been started, so it must not be stopped here.
    DestroyClean(effect, seconds, detach, false);
}

void ParticleExtensions::DestroyClean(Ref<ParticleSystem> effect, float seconds, bool detach, bool stop)
{
    if (stop)
        effect->Stop();
    if (detach)
        effect->GetObject()->SetParent(nullptr);
    Destroy(effect->GetObject(), seconds);
}
