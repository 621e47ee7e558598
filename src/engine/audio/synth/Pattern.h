#pragma once

#include <string_view>
#include <vector>

// The sequencer's notation. Pitches are semitones, with middle C ("C4") at 60. Bad text throws a std::invalid_argument.

int ParsePitch(std::string_view name);
float FrequencyOf(int pitch);

struct Chord {
    /// A root and a quality, such as "F#m" or "Bbmaj7".
    static Chord Parse(std::string_view name);

    /// The nth tone, counted from 1 at the first root that is not below `lowest`, and on through the octaves.
    int Tone(int number, int lowest) const;
    /// Every tone, each within the octave above `lowest`, so that one chord moves to the next by small steps.
    std::vector<int> Voicing(int lowest) const;

    int root = 0;
    std::vector<int> intervals;
};

/// A row of steps, each a note, a rest (".") or a tie ("-").
struct Pattern {
    struct Note {
        enum class Kind { Pitch, ChordTone, WholeChord, Hit };

        std::vector<int> Pitches(const Chord& chord, int lowest) const;

        Kind kind = Kind::Hit;
        /// The pitch, or the number of the chord's tone.
        int value = 0;
        float gain = 1;
        int step = 0;
        int length = 1;
    };

    /// Adds steps to the end. A bar line ("|") must fall on a whole bar.
    void Append(std::string_view text);

    int stepsPerBar = 16;
    int steps = 0;
    std::vector<Note> notes;
};
