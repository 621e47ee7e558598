/*
 * Turns the player's sound settings into mixer volumes and plays a sound for each click. OnWake
 * lets one controller through and subscribes it to the click and settings events. OnStart then
 * sets both settings to the values they have, so the stored state is applied by the same handlers
 * that serve later changes.
 */
#include "core/sound/SoundController.h"

#include "core/settings/SettingsProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"

namespace {

// Half the amplitude is 20 * log10(0.5), about -6.02 decibels.
constexpr float HalfAmplitudeDecibels = -6.0206f;

} // namespace

REFLECT(SoundController, FIELDS(buttonAudioSource),
        OPTIONAL(ambientObject, gameMusicAudioSource, missionAudioSource, adRewardAudioSource, coinRewardAudioSource,
                 cashOutAudioSource, poleAudioSource, countdownAudioSource),
        HANDLERS(OnPressedButton, SetGameMusicState))

Ref<SoundController> SoundController::Instance()
{
    return Scenes::FindOnce(instance);
}

void SoundController::OnWake()
{
    // A surplus controller leaves before it subscribes, so a click is not played twice. Its whole
    // object goes, where a surplus Singleton removes only its component.
    if (Instance() != this) {
        SetEnabled(false);
        Destroy(GetObject());
        return;
    }
    Control::OnAnyClick.Add(this, &SoundController::OnPressedButton);
    SettingsProfile::OnGameMusicStateChanged.Add(this, &SoundController::HandleChangeGameMusicState);
    SettingsProfile::OnGameSoundStateChanged.Add(this, &SoundController::HandleChangedGameSoundState);
}

void SoundController::OnStart()
{
    InitGameSoundSettings();
}

void SoundController::OnPressedButton()
{
    buttonAudioSource->Play();
}

void SoundController::SetGameMusicState(bool on)
{
    SetActiveIfBound(ambientObject, on);
}

void SoundController::HandleChangeGameMusicState(bool on)
{
    SetGameMusicState(on);
    // 0 decibels leaves the group's level unchanged. The mixer is needed besides the ambient
    // object because that object may be unbound.
    AudioMixer::SetVolume("music", on ? 0 : AudioMixer::Silence);
}

void SoundController::HandleChangedGameSoundState(bool on)
{
    for (const char* group : {"ui", "gamesound"})
        AudioMixer::SetVolume(group, on ? HalfAmplitudeDecibels : AudioMixer::Silence);
}

void SoundController::InitGameSoundSettings()
{
    // Not idle, though the values stay the same: the setters raise their events on every call,
    // which runs the handlers added in OnWake.
    SettingsProfile::SetIsGameMusicOpen(SettingsProfile::IsGameMusicOpen());
    SettingsProfile::SetIsGameSoundOpen(SettingsProfile::IsGameSoundOpen());
}
