#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

/// Plays the guide's recorded lines by their number, after a delay in real time, so that a line still comes while the
/// scene slows down. A clip asked for before the last one started takes its place. One to a scene.
class TutorialVoiceOver : public Component {
    COMPONENT(TutorialVoiceOver, Component)

public:
    /// The line that the first rocket's hit calls for, and the mine's.
    static constexpr int RocketHitClip = 11;
    static constexpr int MineClip = 12;

    static Ref<TutorialVoiceOver> Instance() { return instance; }

    void PlayVoiceClip(int index, float delay);

    Ref<AudioSource> VoiceOverSource;
    std::vector<std::shared_ptr<AudioClip>> VoiceClips;

    // The mine and the rocket set these directly.
    bool _IsPlaying = false;
    float _PlayDelay = 0;
    int _CurrentIndex = 0;

private:
    void OnWake() override;
    void OnFrame() override;

    inline static Ref<TutorialVoiceOver> instance;
};
