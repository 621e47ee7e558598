/*
 * Renders a recipe's notes into 16-bit samples, either whole in mono or in stereo stretches. Both
 * ways go through Render, which cuts the time into blocks; for each block it starts the notes that
 * fall due, mixes the sounding ones into the output and the two effect sends, then adds the
 * effects and removes drift. Notes, effect tails and the play position live on between calls, so
 * consecutive stretches join without a seam.
 */
#include "engine/audio/synth/Synthesiser.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PeakCeiling = 0.89f;
constexpr size_t FadeOutFrames = SampleRate / 100;
/// About as long as the ear takes to judge loudness.
constexpr size_t LoudnessWindow = SampleRate / 10;
/// Cuts below 20 Hz.
constexpr float DriftRate = 0.0028f;

size_t FramesOf(float seconds)
{
    return size_t(std::lround(double(seconds) * SampleRate));
}

/// Leaves all but the peaks alone, and bends those under the ceiling.
float Limit(float sample)
{
    // Up to 0.6 the sample is untouched; beyond it tanh squeezes any excess into the remaining
    // 0.29. The slope is 1 at the knee, so there is no corner: 1.0 becomes about 0.855.
    constexpr float Knee = 0.6f;
    constexpr float Room = PeakCeiling - Knee;
    const float over = std::abs(sample) - Knee;
    return over <= 0 ? sample : std::copysign(Knee + Room * std::tanh(over / Room), sample);
}

std::int16_t Quantise(float sample)
{
    return std::int16_t(std::lrint(sample * 32767));
}

/// The gain that brings the loudest moment to `level`, or the peak to the ceiling if that comes first.
float GainFor(std::span<const float> samples, float level)
{
    double energy = 0;
    // These floors keep silence from dividing by zero below.
    double mostEnergy = 1e-12;
    float peak = 1e-6f;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sum slides along with the window: the newest square is added and the one that has
        // just left is taken away. A sound shorter than the window is still divided by its full
        // length, so it counts as quieter.
        if (i >= LoudnessWindow)
            energy -= samples[i - LoudnessWindow] * samples[i - LoudnessWindow];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    return std::min(level / float(std::sqrt(mostEnergy / LoudnessWindow)), PeakCeiling / peak);
}

/// 1 just after each beat, falling to 0 well before the next.
float BeatPulse(double beats)
{
    constexpr float Rise = 0.02f;
    constexpr float Fall = 0.55f;
    // With these numbers the pulse peaks at phase 0.02, is 0.5 at 0.295 and reaches 0 at 0.57.
    const float phase = float(beats - double(std::int64_t(beats)));
    return phase < Rise ? phase / Rise : std::max(0.0f, 1 - (phase - Rise) / Fall);
}

} // namespace

Synthesiser::Synthesiser(const SoundRecipe& recipe, bool repeat)
    : recipe(recipe), repeat(repeat), length(FramesOf(recipe.length)), echo(recipe.echo), reverb(recipe.reverb)
{}

std::vector<std::int16_t> Synthesiser::Build(const SoundRecipe& recipe)
{
    Synthesiser synthesiser(recipe, recipe.loops);
    // A loop starts with what rings over from its end, so the first time round is thrown away.
    if (recipe.loops)
        synthesiser.Render(synthesiser.length);

    std::vector<float> mono;
    mono.reserve(synthesiser.length);
    for (const StereoSample sample : synthesiser.Render(synthesiser.length))
        mono.push_back(sample.left + sample.right);
    // The peak limit in this gain is what keeps Quantise within 16 bits here, as Limit is used for
    // streams alone.
    const float gain = GainFor(mono, recipe.level);
    std::vector<std::int16_t> samples(mono.size());
    std::ranges::transform(mono, samples.begin(), [gain](float sample) { return Quantise(sample * gain); });
    return samples;
}

std::vector<std::int16_t> Synthesiser::Stream(size_t frames)
{
    std::vector<std::int16_t> samples;
    samples.reserve(2 * frames);
    for (const StereoSample sample : Render(frames)) {
        samples.push_back(Quantise(Limit(sample.left * recipe.gain)));
        samples.push_back(Quantise(Limit(sample.right * recipe.gain)));
    }
    return samples;
}

std::vector<StereoSample> Synthesiser::Render(size_t frames)
{
    // Without repeat the output shrinks to what is left, and is empty once `position` reaches
    // `length`.
    std::vector<StereoSample> output(repeat ? frames : std::min(frames, length - position));
    for (size_t done = 0; done < output.size();) {
        // Wrapping rewinds the notes but leaves `sounding` and the effects alone, so tails ring on
        // into the next round.
        if (position == length)
            position = nextNote = 0;
        // A block ends at the wrap point too, so it never holds frames from both sides of it.
        const size_t count = std::min({BlockFrames, output.size() - done, length - position});
        const auto block = std::span(output).subspan(done, count);
        StartNotes(count);
        MixNotes(block);
        Finish(block);
        // The three steps above take `position` as the block's first frame, so it may move only
        // after them.
        position += count;
        done += count;
    }
    return output;
}

void Synthesiser::StartNotes(size_t frames)
{
    for (; nextNote < recipe.notes.size(); ++nextNote) {
        const SoundNote& note = recipe.notes[nextNote];
        const size_t start = FramesOf(note.start);
        // Notes are in order of start, so the first one beyond this block ends the search and is
        // tried again next time. It also means that `start - position` below cannot go negative.
        if (start >= position + frames)
            return;
        const SoundLayer& layer = recipe.layers[note.layer];
        const SoundTrack& track = recipe.tracks[note.track];
        const float pan = std::clamp(layer.pan + track.pan, -1.0f, 1.0f);
        // Equal-power panning: the squares of both gains add up to the track gain squared, so the
        // centre gets about 0.707 on each side.
        const StereoSample gain{track.gain * std::sqrt((1 - pan) / 2), track.gain * std::sqrt((1 + pan) / 2)};
        // A note due at frame 300 in the block that begins at 256 waits 44 frames.
        sounding.push_back({NotePlayer(layer, note, std::uint32_t(nextNote)), &track, gain, start - position});
    }
}

void Synthesiser::MixNotes(std::span<StereoSample> block)
{
    std::array<float, BlockFrames> pulse;
    const double beatsPerFrame = 1 / (double(recipe.beat) * SampleRate);
    for (size_t i = 0; i < block.size(); ++i)
        pulse[i] = BeatPulse(double(position + i) * beatsPerFrame);
    echoSend.fill(0);
    reverbSend.fill(0);

    for (auto& [player, track, gain, wait] : sounding) {
        for (size_t i = wait; i < block.size() && !player.IsDone(); ++i) {
            const float sample = player.Next() * (1 - track->duck * pulse[i]);
            block[i].left += sample * gain.left;
            block[i].right += sample * gain.right;
            // The sends are mono and taken before panning, so a note's pan does not reach its echo
            // or reverb.
            echoSend[i] += sample * track->gain * track->echo;
            reverbSend[i] += sample * track->gain * track->reverb;
        }
        wait = 0;
    }
    std::erase_if(sounding, [](const Sounding& note) { return note.player.IsDone(); });
}

void Synthesiser::Finish(std::span<StereoSample> block)
{
    for (size_t i = 0; i < block.size(); ++i) {
        const StereoSample repeats = recipe.echo.mix > 0 ? echo.Process(echoSend[i]) : StereoSample{};
        const StereoSample room = recipe.reverb.mix > 0 ? reverb.Process(reverbSend[i]) : StereoSample{};
        const float left = block[i].left + repeats.left + room.left;
        const float right = block[i].right + repeats.right + room.right;
        // A slow average follows the offset of each side, and subtracting it below leaves the
        // audible part.
        drift.left += (left - drift.left) * DriftRate;
        drift.right += (right - drift.right) * DriftRate;
        // The last 441 frames fall in a straight line and the final one is exactly 0, so a sound
        // cut off by its length ends without a click.
        const float fade = repeat ? 1 : std::min(1.0f, float(length - position - i - 1) / FadeOutFrames);
        block[i] = {(left - drift.left) * fade, (right - drift.right) * fade};
    }
}
