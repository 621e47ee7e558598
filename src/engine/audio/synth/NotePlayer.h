#pragma once

#include "engine/audio/synth/SoundRecipe.h"

#include <array>
#include <cstdint>

/// Makes the samples of one note. The same note and seed give the same samples, which is what closes a loop.
class NotePlayer {
public:
    NotePlayer(const SoundLayer& layer, const SoundNote& note, std::uint32_t seed);

    float Next();
    bool IsDone() const { return age >= samples; }

private:
    /// A state-variable filter, which stays stable while it is swept.
    struct Filter {
        void Tune(float frequency, float resonance);
        void Feed(float input);

        float damping = 0, a1 = 0, a2 = 0, a3 = 0;
        float state1 = 0, state2 = 0;
        float low = 0, band = 0, high = 0;
    };

    /// Moves the sweeps and the envelope on; they need not be worked out for every sample.
    void Steer();
    float EnvelopeAt(float time) const;
    float Oscillate();
    float Wave(float phase, float step) const;

    const SoundLayer* layer;
    SoundNote note;
    std::uint32_t noise;
    int samples;
    int age = 0;

    std::array<double, 3> phases{0, 0.37, 0.71};
    double fmPhase = 0;
    double vibratoPhase = 0;
    double tremoloPhase = 0;
    /// Cycles for each sample.
    double phaseStep = 0;
    float fmDepth = 0;
    float amplitude = 0;
    float amplitudeStep = 0;
    Filter lowPass, bandPass, highPass;
};
