#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>

class AudioClip;

/// How a voice should sound in this frame.
struct VoiceSettings {
    /// With its group's gain.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the world; nothing for a sound that is heard the same everywhere.
    std::optional<Vec3> position;
    float minDistance = 0;
    float maxDistance = 0;
};

/// Asked once a frame; answering nothing fades the voice out for good.
using VoiceControl = std::function<std::optional<VoiceSettings>()>;

/// How the sound components reach the device. Nothing comes back from it, so the game cannot depend on one being
/// there; with none open, both calls do nothing.
namespace AudioOutput {

/// Starts building an effect in the background.
void Prepare(const AudioClip& clip);
void Play(const AudioClip& clip, VoiceControl control);

} // namespace AudioOutput
