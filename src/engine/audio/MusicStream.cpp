/*
 * A worker thread synthesises blocks into a queue and Take moves them out, both under one mutex.
 * An empty block from the synthesiser marks the end of the piece.
 */
#include "engine/audio/MusicStream.h"

#include "engine/audio/synth/Synthesiser.h"

MusicStream::MusicStream(std::shared_ptr<const SoundRecipe> recipe, bool repeat)
    : worker([this, recipe = std::move(recipe), repeat](const std::stop_token& stop) { Work(stop, *recipe, repeat); })
{}

std::vector<std::int16_t> MusicStream::Take()
{
    const std::scoped_lock lock(mutex);
    if (blocks.empty())
        return {};
    std::vector<std::int16_t> block = std::move(blocks.front());
    blocks.pop_front();
    taken.notify_one();
    return block;
}

bool MusicStream::IsOver()
{
    const std::scoped_lock lock(mutex);
    // Blocks may still be waiting when the worker finishes, so both are checked.
    return finished && blocks.empty();
}

void MusicStream::Work(const std::stop_token& stop, const SoundRecipe& recipe, bool repeat)
{
    constexpr size_t BlocksAhead = 2;
    Synthesiser synthesiser(recipe, repeat);
    while (!stop.stop_requested()) {
        std::vector<std::int16_t> block = synthesiser.Stream(size_t(BlockSeconds * SampleRate));
        std::unique_lock lock(mutex);
        if (block.empty()) {
            finished = true;
            return;
        }
        blocks.push_back(std::move(block));
        // Sleeps with the lock released while two blocks wait; Take or a stop request wakes it.
        taken.wait(lock, stop, [this] { return blocks.size() < BlocksAhead; });
    }
}
