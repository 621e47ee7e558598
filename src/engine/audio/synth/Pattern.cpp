/*
 * Reads the sequencer's notation and works out which pitches a step sounds over a chord. The Take
 * functions cut what they have read off the front of the view they are given, so that one can
 * carry on where another stopped. Append walks through a row this way and places each note on its
 * step.
 */
#include "engine/audio/synth/Pattern.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr int Octave = 12;
constexpr float SoftHitGain = 0.45f;

[[noreturn]] void Refuse(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(std::string(what) + " at \"" + std::string(text) + "\"");
}

bool IsLetter(std::string_view text)
{
    return !text.empty() && text[0] >= 'A' && text[0] <= 'G';
}

/// Takes a letter and its sharp or flat off the front of `text`; gives semitones above C.
int TakeLetter(std::string_view& text)
{
    // Counted from A, the first letter. A flat or sharp may leave the octave, as Cb gives -1,
    // which FirstAtOrAbove copes with.
    constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (!IsLetter(text))
        Refuse("no note", text);
    const int shift = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    const int semitones = Semitones[text[0] - 'A'] + shift;
    text.remove_prefix(shift ? 2 : 1);
    return semitones;
}

int TakePitch(std::string_view& text)
{
    const int semitones = TakeLetter(text);
    if (text.empty() || text[0] < '0' || text[0] > '8')
        Refuse("no octave", text);
    const int octave = text[0] - '0';
    text.remove_prefix(1);
    // C4 is (4 + 1) * 12 + 0 = 60, and A4 is 69.
    return (octave + 1) * Octave + semitones;
}

Pattern::Note TakeNote(std::string_view& text)
{
    using enum Pattern::Note::Kind;
    // Capital letters are pitches, which leaves the small c free to mean the whole chord. The text
    // must not be empty; Append sees to that.
    if (IsLetter(text))
        return {.kind = Pitch, .value = TakePitch(text)};
    const char sign = text[0];
    if (std::string_view("123456789cxo").find(sign) == std::string_view::npos)
        Refuse("no step", text);
    text.remove_prefix(1);
    if (sign == 'x' || sign == 'o')
        return {.kind = Hit, .gain = sign == 'o' ? SoftHitGain : 1};
    return sign == 'c' ? Pattern::Note{.kind = WholeChord} : Pattern::Note{.kind = ChordTone, .value = sign - '0'};
}

int FirstAtOrAbove(int semitones, int lowest)
{
    // A remainder of a negative number is negative, so an octave is added before taking it again.
    // For 0 and a lowest of 55, -55 % 12 is -7, which becomes 5 and gives 60.
    return lowest + ((semitones - lowest) % Octave + Octave) % Octave;
}

} // namespace

int ParsePitch(std::string_view name)
{
    const int pitch = TakePitch(name);
    if (!name.empty())
        Refuse("more than a note", name);
    return pitch;
}

float FrequencyOf(int pitch)
{
    constexpr int ConcertA = 69;
    return 440 * std::exp2(float(pitch - ConcertA) / Octave);
}

Chord Chord::Parse(std::string_view name)
{
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    const int root = TakeLetter(name);
    const auto quality = qualities.find(name);
    if (quality == qualities.end())
        Refuse("no kind of chord", name);
    return {root, quality->second};
}

int Chord::Tone(int number, int lowest) const
{
    // Numbers past the last tone go round again an octave higher: in a triad, 4 gives one octave
    // and index 0, the root above.
    const auto [octaves, index] = std::div(number - 1, int(intervals.size()));
    return FirstAtOrAbove(root, lowest) + intervals[size_t(index)] + octaves * Octave;
}

std::vector<int> Chord::Voicing(int lowest) const
{
    std::vector<int> pitches;
    // Each tone is moved on its own, so the root need not be the lowest: G from 60 gives 67, 71
    // and 62.
    for (const int interval : intervals)
        pitches.push_back(FirstAtOrAbove(root + interval, lowest));
    return pitches;
}

std::vector<int> Pattern::Note::Pitches(const Chord& chord, int lowest) const
{
    if (kind == Kind::WholeChord)
        return chord.Voicing(lowest);
    // A hit has no pitch of its own and sounds at the lowest.
    return {kind == Kind::Pitch ? value : kind == Kind::ChordTone ? chord.Tone(value, lowest) : lowest};
}

void Pattern::Append(std::string_view text)
{
    while (!text.empty()) {
        const char sign = text[0];
        if (sign == '|' && steps % stepsPerBar != 0)
            Refuse("a bar of the wrong length ends", text);
        // A rest in between breaks the tie: after "x." the note ends at step 1 but the row is at
        // 2, so "x.-" is refused.
        if (sign == '-' && (notes.empty() || notes.back().step + notes.back().length != steps))
            Refuse("a tie follows no note", text);

        if (sign == '-' || sign == '.') {
            if (sign == '-')
                ++notes.back().length;
            ++steps;
            text.remove_prefix(1);
        } else if (sign == '|' || sign == ' ' || sign == '\r') {
            text.remove_prefix(1);
        } else {
            notes.push_back(TakeNote(text));
            // TakeNote does not know its place in the row, so the step is filled in here.
            notes.back().step = steps++;
        }
    }
}
