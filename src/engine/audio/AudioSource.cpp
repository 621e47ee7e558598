/*
 * Works out what a source is playing from the real clock alone, without asking the audio output.
 * Play and PlayOneShot note times on a clock scaled by pitch, and hand the output a control that
 * is called back for the voice's settings. Stopping raises a counter, and a control that finds its
 * counter changed answers nothing, which ends the voice. The clip and the one-shots have separate
 * counters, so restarting the clip leaves the one-shots sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

REFLECT(AudioSource, FIELDS(volume, pitch, loop, mute, playOnWake, group, spatial, minDistance, maxDistance),
        OPTIONAL(clip))

void AudioSource::Play()
{
    // Comes before the checks, so the current clip stops even when a new start is refused.
    StopClip();
    if (!clip || !IsActiveAndEnabled())
        return;
    clipStart = Progress();
    Sound(clip, 1, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale)
{
    if (!shot || !IsActiveAndEnabled())
        return;
    oneShotsEnd = std::max(oneShotsEnd, Progress() + shot->Length());
    Sound(shot, volumeScale, true);
}

void AudioSource::Stop()
{
    StopClip();
    oneShotsEnd = 0;
    ++oneShotStops;
}

bool AudioSource::IsPlaying() const
{
    return IsClipPlaying() || Progress() < oneShotsEnd;
}

float AudioSource::PlaybackTime() const
{
    // A 2-second loop that started 5 seconds of progress ago answers 1.
    return IsClipPlaying() ? float(std::fmod(Progress() - *clipStart, clip->Length())) : 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value)
{
    if (value != clip)
        StopClip();
    clip = std::move(value);
}

void AudioSource::SetPitch(float value)
{
    // Progress so far is stored at the old pitch before the new one is set; otherwise the time
    // already gone by would be counted at the new speed. 4 seconds at pitch 1 and then 3 at pitch
    // 2 make a progress of 10.
    progressAtPitchChange = Progress();
    pitchChangeTime = Time::PreciseRealNow();
    pitch = Math::Clamp(value, 0, MaxPitch);
}

void AudioSource::SetLoop(bool value)
{
    // Counted from the start of this time round: a loop that is let go plays on to its end, and what is over stays so.
    clipStart = IsClipPlaying() ? std::optional(Progress() - PlaybackTime()) : std::nullopt;
    loop = value;
}

void AudioSource::OnEnable()
{
    if (playOnWake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

double AudioSource::Progress() const
{
    return progressAtPitchChange + (Time::PreciseRealNow() - pitchChangeTime) * pitch;
}

bool AudioSource::IsClipPlaying() const
{
    // A set clipStart means that there is a clip: Play refuses to start without one, and SetClip
    // resets it before changing to another.
    return clipStart && (loop || Progress() - *clipStart < clip->Length());
}

void AudioSource::StopClip()
{
    clipStart.reset();
    ++clipStops;
}

void AudioSource::Sound(const std::shared_ptr<AudioClip>& played, float volumeScale, bool isOneShot)
{
    const auto stops = isOneShot ? &AudioSource::oneShotStops : &AudioSource::clipStops;
    auto control = [self = Ref<AudioSource>(this), stops, stopsAtStart = this->*stops, volumeScale,
                    isOneShot]() -> std::optional<VoiceSettings> {
        // The voice may outlive the source, so the reference is checked before the counter is read
        // through it.
        if (!self || self.Get()->*stops != stopsAtStart)
            return std::nullopt;
        // Read afresh at each call, so a change of volume, pitch or place reaches a voice that is
        // already playing. Mute gives a gain of 0 and not an empty answer, so the voice goes on
        // and can be heard again.
        return VoiceSettings{.gain = self->mute ? 0 : self->volume * volumeScale * AudioMixer::Gain(self->group),
                             .pitch = self->pitch,
                             .loop = self->loop && !isOneShot,
                             .position = self->spatial ? std::optional(self->Position()) : std::nullopt,
                             .minDistance = self->minDistance,
                             .maxDistance = self->maxDistance};
    };
    AudioOutput::Play(*played, std::move(control));
}
