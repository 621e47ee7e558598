/*
 * Runs two sources, one for music and one for ambient sound, on a single object that survives
 * scene changes. StartMusicPlayer shuffles the list and starts it; after that OnFrame moves to the
 * next song whenever the music source falls silent, unless StopMusicPlayer has set isPlaying.
 */
#include "vehicles/sound/MusicAmbientController.h"

#include "core/util/Collections.h"
#include "engine/audio/AudioSource.h"

REFLECT(MusicAmbientController, FIELDS(MusicList, MenuMusic, MusicSource, AmbientSource))

void MusicAmbientController::OnWake()
{
    if (Instance() == this)
        Scenes::KeepAcrossScenes(*GetObject());
    else
        Destroy(GetObject());
}

void MusicAmbientController::OnStart()
{
    // Sound that was already started before this point is left alone.
    if (Instance() == this && !MusicSource->IsPlaying() && !AmbientSource->IsPlaying())
        PlayMenuMusic();
}

void MusicAmbientController::OnFrame()
{
    if (Instance() == this && !isPlaying && !MusicSource->IsPlaying())
        PlayRandomSong();
}

void MusicAmbientController::PlayMenuMusic()
{
    StopAmbient();
    Play(MenuMusic);
}

void MusicAmbientController::StartMusicPlayer()
{
    AmbientSource->Play();
    MusicSource->Stop();
    isPlaying = false;
    currentSongIndex = -1;
    ExtensionMethods::Shuffle(MusicList);
    PlayRandomSong();
}

void MusicAmbientController::PlayRandomSong()
{
    if (MusicList.empty())
        return;
    // From -1 the index goes to 0 and then wraps: with 3 songs it runs 0, 1, 2, 0. The remainder
    // also keeps it in range after RemoveSong has shortened the list.
    currentSongIndex = (currentSongIndex + 1) % int(MusicList.size());
    Play(MusicList[size_t(currentSongIndex)]);
}

void MusicAmbientController::Play(const std::shared_ptr<AudioClip>& song)
{
    MusicSource->SetClip(song);
    MusicSource->Play();
    isPlaying = false;
}

void MusicAmbientController::StopMusicPlayer()
{
    isPlaying = true;
    MusicSource->Stop();
}

void MusicAmbientController::StopAmbient()
{
    AmbientSource->Stop();
}

void MusicAmbientController::RemoveSong(const std::shared_ptr<AudioClip>& clip)
{
    if (const auto found = std::ranges::find(MusicList, clip); found != MusicList.end())
        MusicList.erase(found);
}
