#pragma once

#include "engine/scene/Scenes.h"

class AudioClip;
class AudioSource;

/// Plays the menu's music, and in a race a shuffled playlist over the sound of the road. It outlives scenes.
class MusicAmbientController : public Component {
    COMPONENT(MusicAmbientController, Component)

public:
    static Ref<MusicAmbientController> Instance() { return Scenes::FindOnce(instance); }

    void PlayMenuMusic();
    void StartMusicPlayer();
    /// The next song of the shuffled list.
    void PlayRandomSong();
    /// Silent until music is asked for again.
    void StopMusicPlayer();
    void StopAmbient();
    void AddSong(std::shared_ptr<AudioClip> clip) { MusicList.push_back(std::move(clip)); }
    void RemoveSong(const std::shared_ptr<AudioClip>& clip);

    Ref<AudioSource> MusicSource;
    Ref<AudioSource> AmbientSource;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void Play(const std::shared_ptr<AudioClip>& song);

    inline static Ref<MusicAmbientController> instance;

    std::vector<std::shared_ptr<AudioClip>> MusicList;
    std::shared_ptr<AudioClip> MenuMusic;
    /// True while it has been stopped on request, and so must not move on.
    bool isPlaying = false;
    int currentSongIndex = -1;
};
