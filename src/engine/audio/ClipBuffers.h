#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct SoundRecipe;

/// The device's copies of the effects, built one after another on a thread of their own.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    /// The device's buffer, or 0 while it is still being built. The first call asks for it.
    unsigned Find(const std::shared_ptr<const SoundRecipe>& recipe);

private:
    using Samples = std::vector<std::int16_t>;
    struct Entry {
        std::future<Samples> samples;
        unsigned buffer = 0;
    };

    void Work(const std::stop_token& stop);

    std::map<std::shared_ptr<const SoundRecipe>, Entry> entries;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<Samples()>> jobs;
    std::jthread worker;
};
