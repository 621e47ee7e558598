#pragma once

#include <string_view>

/// The volumes of the groups that sources play in ("gamesound", "ui", "music"), kept across scenes.
class AudioMixer {
public:
    /// A group at or below this many decibels is silent.
    static constexpr float Silence = -60;

    static void SetVolume(std::string_view group, float decibels);
    /// In decibels; 0 until it is set.
    static float Volume(std::string_view group);
    /// The same as a factor of amplitude.
    static float Gain(std::string_view group);
};
