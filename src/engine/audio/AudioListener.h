#pragma once

#include "engine/scene/Component.h"

/// The ears for spatial sound: the one enabled last is used. With none, only sounds that are not spatial are heard.
class AudioListener : public Component {
    COMPONENT(AudioListener, Component)

public:
    static Ref<AudioListener> Current();

    /// The master volume, 0 to 1, kept across scenes.
    static float Volume() { return volume; }
    static void SetVolume(float value) { volume = Math::Clamp01(value); }

private:
    void OnEnable() override;
    void OnDisable() override;

    inline static float volume = 1;
};
