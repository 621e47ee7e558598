/*
 * Plays progress and reward sounds through four audio sources, reached through the one instance
 * that woke first. The fill sound alone is animated, by tweens on its pitch and volume.
 */
#include "vehicles/sound/FillSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

REFLECT(FillSoundController, FIELDS(fillSoundSource, confettiSoundSource, raceChestSource, progressionSource))

namespace {

constexpr float EmptyPitch = 2.7f;
constexpr float FullPitch = 3;
constexpr float FadeSeconds = 0.1f;

} // namespace

void FillSoundController::OnWake()
{
    if (instance)
        Destroy(Ref<Component>(this));
    else
        instance = this;
}

void FillSoundController::PlayFillSound(float animTime)
{
    // Or the last fill's fade would stop this one.
    Tween::Kill(fillSoundSource);
    // The fade in StopFillSound leaves the volume at 0, so each fill has to restore it.
    fillSoundSource->SetVolume(1);
    fillSoundSource->SetPitch(EmptyPitch);
    fillSoundSource->Play();
    // The cubic ease keeps most of the rise for the end: halfway through, the pitch is 2.7 + 0.3 *
    // 0.125 = 2.7375.
    Tween::Pitch(fillSoundSource, FullPitch, animTime).SetEase(Ease::InCubic);
}

void FillSoundController::StopFillSound()
{
    Tween::Volume(fillSoundSource, 0, FadeSeconds).OnComplete(this, [this] { fillSoundSource->Stop(); });
}

void FillSoundController::PlayConfettiSound()
{
    confettiSoundSource->Play();
}

void FillSoundController::PlayChestSound()
{
    raceChestSource->Play();
}

void FillSoundController::PlayProgressionSound()
{
    progressionSource->Play();
}
