#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// The sounds of progress bars and reward popups.
class FillSoundController : public Component {
    COMPONENT(FillSoundController, Component)

public:
    static Ref<FillSoundController> Instance() { return instance; }

    /// Its pitch rises for `animTime` seconds.
    void PlayFillSound(float animTime);
    /// With a short fade.
    void StopFillSound();
    void PlayConfettiSound();
    void PlayChestSound();
    void PlayProgressionSound();

    Ref<AudioSource> fillSoundSource;

private:
    void OnWake() override;

    inline static Ref<FillSoundController> instance;

    Ref<AudioSource> confettiSoundSource;
    Ref<AudioSource> raceChestSource;
    Ref<AudioSource> progressionSource;
};
