#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays clips from its object. Sound runs on the real clock, whatever the time scale, and a source answers the same
/// with or without a device. Hiding or disabling it stops everything it plays.
///
///     <AudioSource clip="Sounds/Ui/Button" group="ui"/>
///     <AudioSource clip="Sounds/Road/Horn" spatial="true" maxDistance="80"/>
///
/// Fields: clip, volume, pitch, loop, mute, playOnWake (false), group ("gamesound"), spatial, minDistance, maxDistance.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

public:
    static constexpr float MaxPitch = 3;

    /// From the start of the clip. Does nothing without a clip, or while hidden or disabled.
    void Play();
    /// Plays over whatever else the source is playing, and never loops.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    /// One-shots count.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float PlaybackTime() const;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    /// 0 to 1.
    void SetVolume(float value) { volume = Math::Clamp01(value); }
    float Pitch() const { return pitch; }
    /// The playback speed, 0 to 3.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    /// Plays each time the source is enabled.
    bool playOnWake = false;
    /// The mixer group: "gamesound", "ui" or "music".
    std::string group = "gamesound";
    /// Heard from the object's place: at full volume within `minDistance` metres, and not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 12;
    float maxDistance = 120;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Seconds of sound gone by: the real clock, sped up by the pitch.
    double Progress() const;
    bool IsClipPlaying() const;
    void StopClip();
    void Sound(const std::shared_ptr<AudioClip>& played, float volumeScale, bool isOneShot);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    double pitchChangeTime = 0;
    double progressAtPitchChange = 0;
    std::optional<double> clipStart;
    double oneShotsEnd = 0;
    /// A voice sounds for as long as the count it started under stands.
    unsigned clipStops = 0;
    unsigned oneShotStops = 0;
};
