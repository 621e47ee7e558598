/*
 * Keeps a volume in decibels for each group name and turns it into a gain.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/synth/SoundRecipe.h"

#include <map>

namespace {

std::map<std::string, float, std::less<>> volumes;

} // namespace

void AudioMixer::SetVolume(std::string_view group, float decibels)
{
    volumes[std::string(group)] = decibels;
}

float AudioMixer::Volume(std::string_view group)
{
    const auto found = volumes.find(group);
    return found == volumes.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group)
{
    const float decibels = Volume(group);
    // At -60 decibels the conversion alone would still give a gain of about 0.001, so silence is
    // made exactly 0.
    return decibels <= Silence ? 0 : DecibelsToGain(decibels);
}
