/*
 * Holds one pending line and starts it once its delay has run below zero; a new request overwrites
 * the pending one.
 */
#include "tutorial/intro/TutorialVoiceOver.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"

REFLECT(TutorialVoiceOver, FIELDS(VoiceOverSource, VoiceClips))

void TutorialVoiceOver::OnWake()
{
    if (instance && instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
}

void TutorialVoiceOver::PlayVoiceClip(int index, float delay)
{
    _CurrentIndex = index;
    _PlayDelay = delay;
    _IsPlaying = true;
}

void TutorialVoiceOver::OnFrame()
{
    if (!_IsPlaying)
        return;
    _PlayDelay -= Time::RealDelta();
    if (_PlayDelay >= 0)
        return;
    // Cleared before the range check, so a number without a clip is dropped once instead of being
    // tried each frame.
    _IsPlaying = false;
    if (_CurrentIndex < 0 || _CurrentIndex >= int(VoiceClips.size()))
        return;
    VoiceOverSource->SetClip(VoiceClips[size_t(_CurrentIndex)]);
    VoiceOverSource->Play();
}
