#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// A scene's music and interface sounds. It applies the player's music and sound settings.
class SoundController : public Component {
    COMPONENT(SoundController, Component)

public:
    /// Empty when no loaded scene has an active one.
    static Ref<SoundController> Instance();

    void OnPressedButton();
    /// Leaves the player's setting as it is.
    void SetGameMusicState(bool on);
    /// Also silences music that other objects play.
    void HandleChangeGameMusicState(bool on);
    void HandleChangedGameSoundState(bool on);
    /// Announces both settings again, to everything that follows them.
    void InitGameSoundSettings();

    Ref<AudioSource> gameMusicAudioSource;
    Ref<AudioSource> buttonAudioSource;
    Ref<AudioSource> missionAudioSource;
    Ref<AudioSource> adRewardAudioSource;
    Ref<AudioSource> coinRewardAudioSource;
    Ref<AudioSource> cashOutAudioSource;
    Ref<AudioSource> poleAudioSource;
    Ref<AudioSource> countdownAudioSource;
    /// The music plays exactly while this object is active. Empty in a scene whose music is played elsewhere.
    Ref<Object> ambientObject;

private:
    void OnWake() override;
    void OnStart() override;

    inline static Ref<SoundController> instance;
};
