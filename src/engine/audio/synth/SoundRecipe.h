#pragma once

#include <string>
#include <vector>

// What a ".sound" file says, with its music written out note by note. Times are seconds, frequencies hertz and gains
// factors of amplitude. docs/sound.md explains each setting.

inline constexpr int SampleRate = 44100;

/// A positive value that glides through its points in equal ratios. One without points is switched off.
struct Sweep {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    /// `progress` runs from 0 to 1; the last point holds after that.
    float At(float progress) const;
};

/// One oscillator with its filters and envelope.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Wave wave = Wave::Sine;
    /// Without it the layer follows the note, times `ratio`.
    Sweep frequency;
    Sweep ratio{{1}};
    /// A share of the frequency, for two more oscillators either side.
    float detune = 0;
    Sweep fmIndex;
    float fmRatio = 1;
    float vibrato = 0;
    Sweep vibratoRate{{6}};
    float tremolo = 0;
    Sweep tremoloRate{{8}};

    float drive = 0;
    Sweep lowPass;
    Sweep bandPass;
    Sweep highPass;
    float resonance = 0.7f;

    float attack = 0.002f;
    /// The time in which it falls 60 dB towards `sustain`; 0 for no fall.
    float decay = 0;
    float sustain = 0;
    /// When the release begins; 0 leaves that to the note.
    float hold = 0;
    float release = 0.02f;
    /// How long the sweeps take; 0 for as long as it sounds.
    float sweepTime = 0;

    float gain = 1;
    float pan = 0;
};

/// Where a layer's sound goes.
struct SoundTrack {
    float gain = 1;
    float pan = 0;
    float echo = 1;
    float reverb = 1;
    /// How far the track dips on each beat, to leave room for the bass drum.
    float duck = 0;
};

/// One sounding of one layer.
struct SoundNote {
    float start = 0;
    float hold = 0;
    float frequency = 440;
    float gain = 1;
    size_t layer = 0;
    size_t track = 0;
};

struct EchoSettings {
    float time = 0.2f;
    float feedback = 0.3f;
    float mix = 0;
};

struct ReverbSettings {
    /// The time in which it falls 60 dB.
    float decay = 1;
    float mix = 0;
};

struct SoundRecipe {
    /// Throws a std::runtime_error that names the file and the line.
    static SoundRecipe Read(const std::string& file, std::string_view text);

    std::vector<SoundLayer> layers;
    std::vector<SoundTrack> tracks;
    /// In order of their start.
    std::vector<SoundNote> notes;
    EchoSettings echo;
    ReverbSettings reverb;

    float length = 0;
    float beat = 0.5f;
    /// Its end runs into its start.
    bool loops = false;
    /// Played in stereo as it is made, scaled by `gain`. Any other is built whole, in mono, and brought to `level`.
    bool streamed = false;
    float gain = 1;
    /// The root mean square of its loudest moment.
    float level = 0.125f;
};

float DecibelsToGain(float decibels);
