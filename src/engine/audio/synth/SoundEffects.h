#pragma once

#include "engine/audio/synth/SoundRecipe.h"

#include <array>

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// A delay whose output loses a little treble.
class DelayLine {
public:
    DelayLine() = default;
    /// `brightness` is 1 for no loss.
    DelayLine(float seconds, float brightness);

    /// Once before each Write.
    float Read();
    void Write(float sample);

private:
    std::vector<float> samples;
    size_t position = 0;
    float brightness = 1;
    float smoothed = 0;
};

/// Repeats that pass from left to right. It gives only what it adds.
class EchoEffect {
public:
    explicit EchoEffect(const EchoSettings& settings);
    StereoSample Process(float input);

private:
    EchoSettings settings;
    DelayLine left;
    DelayLine right;
};

/// A room, made of delays that feed each other. It gives only what it adds.
class ReverbEffect {
public:
    explicit ReverbEffect(const ReverbSettings& settings);
    StereoSample Process(float input);

private:
    static constexpr size_t LineCount = 8;

    float mix;
    std::array<DelayLine, 2> diffusers;
    std::array<DelayLine, LineCount> lines;
    std::array<float, LineCount> feedback{};
};
