#pragma once

#include "engine/audio/synth/NotePlayer.h"
#include "engine/audio/synth/SoundEffects.h"

#include <span>

/// Plays a recipe from its start, a stretch at a time. It touches nothing shared, so any thread may run one.
class Synthesiser {
public:
    /// The recipe must outlive it.
    Synthesiser(const SoundRecipe& recipe, bool repeat);

    /// A whole effect in mono, brought to its level. A loop's end runs into its start.
    static std::vector<std::int16_t> Build(const SoundRecipe& recipe);

    /// The next `frames` of a streamed recipe, left and right in turn; fewer at the end, and then none.
    std::vector<std::int16_t> Stream(size_t frames);

private:
    struct Sounding {
        NotePlayer player;
        const SoundTrack* track;
        StereoSample gain;
        /// Frames of the next block that pass before it starts.
        size_t wait;
    };
    static constexpr size_t BlockFrames = 256;

    std::vector<StereoSample> Render(size_t frames);
    void StartNotes(size_t frames);
    void MixNotes(std::span<StereoSample> block);
    void Finish(std::span<StereoSample> block);

    const SoundRecipe& recipe;
    bool repeat;
    size_t length;
    size_t position = 0;
    size_t nextNote = 0;
    std::vector<Sounding> sounding;

    std::array<float, BlockFrames> echoSend{};
    std::array<float, BlockFrames> reverbSend{};
    EchoEffect echo;
    ReverbEffect reverb;
    /// The slow drift of the mix, which is taken out of it.
    StereoSample drift;
};
