/*
 * Keeps the race options in the device's preferences, one key each, so that getters read what
 * setters last stored. Changes of control and quality are also announced through events; the other
 * options are stored silently.
 */
#include "race/flow/GameOptions.h"

#include "core/save/StoredValue.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"

namespace {

const StoredInt control{"Control"};
const StoredInt quality{"Quality"};
const StoredInt cameraIndex{"CameraIndex"};
constexpr StoredFlag mute{"Mute", StoredFlag::IsOne};
// Counts as on until a value has been stored.
constexpr StoredFlag enableAi{.key = "EnableAI", .form = StoredFlag::IsOne, .whenAbsent = true};

} // namespace

int GameOptions::CurrentControl()
{
    return control.Get();
}

void GameOptions::SetCurrentControl(int scheme)
{
    control.Set(scheme);
    OnControlChanged.SafeInvoke(scheme);
}

// The engine's quality level is that of its shadows: none, hard or soft.
int GameOptions::CurrentQuality()
{
    return quality.Get(int(Quality::shadows));
}

void GameOptions::SetCurrentQuality(int level)
{
    // Out-of-range levels go to the nearest end: 7 becomes Soft, -1 becomes Off.
    const auto shadows = ShadowQuality(std::clamp(level, int(ShadowQuality::Off), int(ShadowQuality::Soft)));
    // Applies the level and compares it with the old one in one step; an unchanged level is
    // neither stored nor announced.
    if (std::exchange(Quality::shadows, shadows) == shadows)
        return;
    quality.Set(int(shadows));
    OnQualityChanged.SafeInvoke();
}

int GameOptions::ActiveCameraIndex()
{
    return cameraIndex.Get();
}
bool GameOptions::HasActiveCameraIndex()
{
    return Preferences::HasKey("CameraIndex");
}
void GameOptions::SetActiveCameraIndex(int index)
{
    cameraIndex.Set(index);
}
bool GameOptions::SoundIsMute()
{
    return mute.Get();
}
void GameOptions::SetSoundIsMute(bool isMute)
{
    mute.Set(isMute);
}
bool GameOptions::EnableAI()
{
    return enableAi.Get();
}
void GameOptions::SetEnableAI(bool enable)
{
    enableAi.Set(enable);
}
