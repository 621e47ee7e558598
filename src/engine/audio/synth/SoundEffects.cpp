/*
 * Turns a mono signal into added stereo echo or reverb, one sample at a time. Both effects rest on
 * a ring buffer: reading yields the oldest sample, and writing replaces it and steps on. Process
 * therefore reads its lines before writing them, and feeds part of what it read back in to make
 * the tail.
 */
#include "engine/audio/synth/SoundEffects.h"

#include <algorithm>

DelayLine::DelayLine(float seconds, float brightness)
    : samples(std::max<size_t>(1, size_t(seconds * SampleRate))), brightness(brightness)
{}

float DelayLine::Read()
{
    smoothed += (samples[position] - smoothed) * brightness;
    return smoothed;
}

void DelayLine::Write(float sample)
{
    // A tail that died away altogether would pass through the denormal numbers, which are very slow.
    constexpr float Floor = 1e-15f;
    samples[position] = sample + Floor;
    if (++position == samples.size())
        position = 0;
}

EchoEffect::EchoEffect(const EchoSettings& settings)
    : settings(settings), left(settings.time, 0.45f), right(settings.time, 0.45f)
{}

StereoSample EchoEffect::Process(float input)
{
    const StereoSample output{left.Read(), right.Read()};
    // Input enters on the left alone, so a click sounds there after one delay time, then on the
    // right after two, weakened by `feedback`.
    left.Write(input * settings.mix + output.right * settings.feedback);
    right.Write(output.left * settings.feedback);
    return output;
}

ReverbEffect::ReverbEffect(const ReverbSettings& settings)
    : mix(settings.mix), diffusers{DelayLine(0.0051f, 1), DelayLine(0.0127f, 1)}
{
    // Lengths with no common beat, so that no pitch rings.
    constexpr float Seconds[LineCount] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0599f, 0.0677f, 0.0793f};
    for (size_t i = 0; i < LineCount; ++i) {
        lines[i] = DelayLine(Seconds[i], 0.65f);
        // Each pass takes its share of the 60 dB: with a decay of 1 s, the 0.0297 s line loses
        // 1.78 dB, a factor of about 0.81.
        feedback[i] = DecibelsToGain(-60 * Seconds[i] / settings.decay);
    }
}

StereoSample ReverbEffect::Process(float input)
{
    constexpr float Diffusion = 0.6f;
    for (DelayLine& diffuser : diffusers) {
        const float delayed = diffuser.Read();
        const float fed = input + delayed * Diffusion;
        diffuser.Write(fed);
        // Together with the feedback above this is an all-pass: it smears a click without
        // colouring the tone.
        input = delayed - fed * Diffusion;
    }

    std::array<float, LineCount> taps;
    float sum = 0;
    for (size_t i = 0; i < LineCount; ++i)
        sum += taps[i] = lines[i].Read();
    // A Householder reflection spreads each line over all the others without changing the energy.
    for (size_t i = 0; i < LineCount; ++i)
        lines[i].Write(input + (taps[i] - sum * 2 / LineCount) * feedback[i]);
    const float scale = mix * 0.35f;
    return {(taps[0] - taps[2] + taps[4] - taps[6]) * scale, (taps[1] - taps[3] + taps[5] - taps[7]) * scale};
}
