#pragma once

#include "engine/scene/Component.h"

#include <vector>

class AudioClip;
class AudioSource;

/// Plays the kit's interface sounds on a small pool of sources, kept across scenes.
class SoundControllerInUI : public Component {
    COMPONENT(SoundControllerInUI, Component)

public:
    static constexpr const char* DefaultTemplate = "Menu/SoundControllerInUI";

    /// Makes the player when there is none; an empty clip plays nothing.
    static void PlayAudioClip(const std::shared_ptr<AudioClip>& clip);
    int PoolSize() const { return int(SourcePool.size()); }

    Ref<AudioSource> SourceRef;
    std::vector<Ref<AudioSource>> SourcePool;

private:
    void OnWake() override;

    inline static Ref<SoundControllerInUI> Instance;
};
