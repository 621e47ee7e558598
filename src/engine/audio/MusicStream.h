#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SoundRecipe;

/// Synthesises a piece of music on its own thread, a little ahead of what has been taken.
class MusicStream {
public:
    static constexpr float BlockSeconds = 0.25f;

    MusicStream(std::shared_ptr<const SoundRecipe> recipe, bool repeat);

    /// The next block of stereo samples; empty when none is ready.
    std::vector<std::int16_t> Take();
    /// Every block has been taken.
    bool IsOver();

private:
    void Work(const std::stop_token& stop, const SoundRecipe& recipe, bool repeat);

    std::mutex mutex;
    std::condition_variable_any taken;
    std::deque<std::vector<std::int16_t>> blocks;
    bool finished = false;
    std::jthread worker;
};
