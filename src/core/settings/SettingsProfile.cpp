/*
 * Writes each setting to the device's store and then raises its event, so a listener that reads
 * the store finds the new value.
 */
#include "core/settings/SettingsProfile.h"

#include "core/save/StoredValue.h"
#include "core/settings/FrameRateController.h"

namespace {

/// Despite its key, it is set for miles.
constexpr StoredFlag Miles{"is_KMH"};
constexpr char MusicKey[] = "game_music_state";
constexpr char SoundKey[] = "game_sound_state";
constexpr char LowFrameRateKey[] = "is_30FPS";

} // namespace

bool SettingsProfile::IsKMH()
{
    // Kept the other way round, so an absent key means kilometres.
    return !Miles.Get();
}

void SettingsProfile::SetIsKMH(bool value)
{
    Miles.Set(!value);
    OnIsKMHChanged.SafeInvoke(value);
}

bool SettingsProfile::IsGameMusicOpen()
{
    // The first read also writes the default 1, whereas IsOn reads a missing key as 1 and writes
    // nothing.
    return StoredInt{MusicKey}.GetOrCreate(1) == 1;
}

void SettingsProfile::SetIsGameMusicOpen(bool value)
{
    Change(MusicKey, value, OnGameMusicStateChanged);
}

bool SettingsProfile::IsGameSoundOpen()
{
    return StoredInt{SoundKey}.GetOrCreate(1) == 1;
}

void SettingsProfile::SetIsGameSoundOpen(bool value)
{
    Change(SoundKey, value, OnGameSoundStateChanged);
}

bool SettingsProfile::Is30Fps()
{
    return StoredInt{LowFrameRateKey}.GetOrCreate(0) == 1;
}

void SettingsProfile::SetIs30Fps(bool value)
{
    StoredInt{LowFrameRateKey}.Set(value);
    // Has to follow the write, because InitFrameRate reads the setting back from the store.
    FrameRateController::InitFrameRate();
    Is30FPSChanged.SafeInvoke(value);
}

bool SettingsProfile::IsOn(const char* key)
{
    return StoredInt{key}.Get(1) == 1;
}

void SettingsProfile::Change(const char* key, bool value, const Event<bool>& changed)
{
    // The old value is not compared: setting the same value again still raises the event, and
    // SoundController needs that at its start.
    StoredInt{key}.Set(value);
    changed.SafeInvoke(value);
}
