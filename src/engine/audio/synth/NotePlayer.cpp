/*
 * Turns one note of a layer into samples, one for each call of Next. A sample runs from the
 * oscillator through the drive and whichever filters the layer uses, and is then scaled by the
 * amplitude. Every 16 samples Steer works out the pitch, the filters' tuning and the slope of the
 * amplitude from the note's age. The first call falls on age 0, so these are set before they are
 * used.
 */
#include "engine/audio/synth/NotePlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int SteerInterval = 16;
constexpr float MaxFrequency = 0.45f * SampleRate;
/// The natural logarithm of 60 dB.
constexpr float SixtyDecibels = 6.908f;

float SineOf(double cycles)
{
    return std::sin(2 * Pi * float(cycles));
}

void Advance(double& phase, double step)
{
    // Steps must not be negative, since the phase is wrapped only at its upper end. Kept small, it
    // also stays precise in a long note.
    phase += step;
    if (phase >= 1)
        phase -= int(phase);
}

/// Rounds off the jump of a saw or a square, which would otherwise alias.
float EdgeCorrection(float phase, float step)
{
    // Just after the jump: -1 at phase 0, fading to 0 one step later. A saw subtracts it, so at
    // phase 0 it gives -1 + 1 = 0, the middle of its jump.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Ease(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

void NotePlayer::Filter::Tune(float frequency, float resonance)
{
    // The tangent runs off to infinity at half the sample rate, hence the cap below it.
    const float g = std::tan(Pi * std::min(frequency, MaxFrequency) / SampleRate);
    damping = 1 / resonance;
    a1 = 1 / (1 + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

void NotePlayer::Filter::Feed(float input)
{
    const float difference = input - state2;
    band = a1 * state1 + a2 * difference;
    low = state2 + a2 * state1 + a3 * difference;
    high = input - damping * band - low;
    state1 = 2 * band - state1;
    state2 = 2 * low - state2;
}

// The noise generator would stay at 0 for ever if it started there, so 1 is added for the sake of
// seed 0.
NotePlayer::NotePlayer(const SoundLayer& layer, const SoundNote& note, std::uint32_t seed)
    : layer(&layer), note(note), noise((seed + 1) * 2654435761u), samples(int((note.hold + layer.release) * SampleRate))
{}

float NotePlayer::Next()
{
    if (age % SteerInterval == 0)
        Steer();
    ++age;

    float sample = Oscillate();
    // Bends the wave but keeps full scale: with a drive of 4, 1 stays 1 while 0.25 becomes 0.25 *
    // 5 / 2 = 0.625.
    if (layer->drive > 0)
        sample = sample * (1 + layer->drive) / (1 + std::abs(sample) * layer->drive);
    if (layer->lowPass) {
        lowPass.Feed(sample);
        sample = lowPass.low;
    }
    if (layer->bandPass) {
        bandPass.Feed(sample);
        sample = bandPass.band;
    }
    if (layer->highPass) {
        highPass.Feed(sample);
        sample = highPass.high;
    }
    amplitude += amplitudeStep;
    return sample * amplitude;
}

void NotePlayer::Steer()
{
    constexpr double Interval = double(SteerInterval) / SampleRate;
    const float time = float(age) / SampleRate;
    // Without a sweep time of its own, a sweep spans the whole note, release included.
    const float progress = time / (layer->sweepTime > 0 ? layer->sweepTime : note.hold + layer->release);

    // A layer with a frequency ignores the note's pitch; otherwise the ratio multiplies it.
    float frequency = layer->frequency ? layer->frequency.At(progress) : note.frequency * layer->ratio.At(progress);
    if (layer->vibrato > 0) {
        frequency *= 1 + layer->vibrato * SineOf(vibratoPhase);
        Advance(vibratoPhase, layer->vibratoRate.At(progress) * Interval);
    }
    phaseStep = double(std::min(frequency, MaxFrequency)) / SampleRate;
    if (layer->fmIndex)
        fmDepth = layer->fmIndex.At(progress) / (2 * Pi);
    if (layer->lowPass)
        lowPass.Tune(layer->lowPass.At(progress), layer->resonance);
    if (layer->bandPass)
        bandPass.Tune(layer->bandPass.At(progress), layer->resonance);
    if (layer->highPass)
        highPass.Tune(layer->highPass.At(progress), std::min(layer->resonance, 0.7f));

    // Read at the end of the interval, so that the amplitude climbs in a straight line and arrives
    // just as the next Steer runs.
    float target = EnvelopeAt(time + float(Interval)) * layer->gain * note.gain;
    if (layer->tremolo > 0) {
        target *= 1 - layer->tremolo * (0.5f - 0.5f * SineOf(tremoloPhase));
        Advance(tremoloPhase, layer->tremoloRate.At(progress) * Interval);
    }
    amplitudeStep = (target - amplitude) / SteerInterval;
}

float NotePlayer::EnvelopeAt(float time) const
{
    // The release counts from the end of the hold: halfway through it the second factor is 1 -
    // Ease(0.5) = 0.5.
    float level = Ease(time / layer->attack) * (1 - Ease((time - note.hold) / layer->release));
    // Where a release overlaps the next attack, a tone adds up in amplitude but noise in power.
    if (layer->wave == SoundLayer::Wave::Noise && layer->attack == layer->release)
        level = std::sqrt(level);
    // Falls from 1 towards the sustain level; with a sustain of 0 it is 60 dB down after the decay
    // time.
    if (layer->decay > 0 && time > layer->attack)
        level *= std::lerp(layer->sustain, 1.0f, std::exp(-SixtyDecibels * (time - layer->attack) / layer->decay));
    return level;
}

float NotePlayer::Oscillate()
{
    if (layer->wave == SoundLayer::Wave::Noise) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return float(std::int32_t(noise)) / 2147483648.0f;
    }

    float phase = float(phases[0]);
    // Modulation can push the phase outside 0 to 1, the range Wave works in, so it is wrapped with
    // floor, which handles negatives too.
    if (layer->fmIndex) {
        phase += fmDepth * SineOf(fmPhase);
        phase -= std::floor(phase);
        Advance(fmPhase, phaseStep * layer->fmRatio);
    }
    const float step = float(phaseStep);
    float sample = Wave(phase, step);
    Advance(phases[0], phaseStep);
    if (layer->detune > 0) {
        sample = 0.58f * (sample + Wave(float(phases[1]), step) + Wave(float(phases[2]), step));
        // Unequal, or the three would beat in step.
        Advance(phases[1], phaseStep * (1 + layer->detune));
        Advance(phases[2], phaseStep * (1 - 0.83f * layer->detune));
    }
    return sample;
}

float NotePlayer::Wave(float phase, float step) const
{
    switch (layer->wave) {
    case SoundLayer::Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case SoundLayer::Wave::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
    case SoundLayer::Wave::Square:
        // A square jumps up at 0 and down at 0.5, so the same correction is applied again half a
        // cycle away with its sign turned.
        return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) -
               EdgeCorrection(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    default: return SineOf(phase);
    }
}
