/*
 * Plays the burst and sound of a collected gem, raising the pitch a little with each one the
 * player takes in quick succession. Opponents' gems neither raise the pitch nor prolong the run.
 */
#include "vehicles/effects/GemExplosionManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

REFLECT(GemExplosionManager, FIELDS(GemExplosionParticle, GemSource, GemOpponentSource))

namespace {

constexpr int HighestPitchIndex = 20;
constexpr float PitchStep = 0.003f;
constexpr float ResetPitchTime = 0.3f;

} // namespace

void GemExplosionManager::GemExplosion(Vec3 position, bool isOpponent)
{
    GemExplosionParticle->GetObject()->SetPosition(position);
    GemExplosionParticle->Play();
    if (isOpponent) {
        GemOpponentSource->Play();
        return;
    }
    // After a reset the index is 1, so the next gem plays at 1.006; from index 20 on the pitch
    // stays at 1.06.
    _GemPitchIndex = std::min(_GemPitchIndex + 1, HighestPitchIndex);
    GemSource->SetPitch(1 + PitchStep * float(_GemPitchIndex));
    GemSource->Play();
    _ResetPitchTimeElapsed = 0;
    _IsPitchSet = true;
}

void GemExplosionManager::OnFrame()
{
    if (!_IsPitchSet)
        return;
    // Counts from the last gem, since each new one sets the time back to 0.
    _ResetPitchTimeElapsed += Time::RealDelta();
    if (_ResetPitchTimeElapsed < ResetPitchTime)
        return;
    _IsPitchSet = false;
    _GemPitchIndex = 1;
    GemSource->SetPitch(1);
}
