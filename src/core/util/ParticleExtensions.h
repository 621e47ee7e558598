#pragma once

#include "engine/base/Ref.h"

class ParticleSystem;

// Both destroy the effect's object after `seconds`. A detached effect stays where it is and outlives its parent.

namespace ParticleExtensions {

void PlayClean(Ref<ParticleSystem> effect, float seconds, bool detach);
void DestroyClean(Ref<ParticleSystem> effect, float seconds, bool detach, bool stop);

} // namespace ParticleExtensions
