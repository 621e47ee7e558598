/*
 * Builds effect samples on one worker thread and uploads them to the device on whichever thread
 * calls Find. The first Find for a recipe queues a job and keeps its future in the recipe's entry;
 * a later Find that sees the future ready fills a device buffer, which is handed back from then
 * on.
 */
#include "engine/audio/ClipBuffers.h"

#include "engine/audio/synth/Synthesiser.h"

#include <AL/al.h>

ClipBuffers::ClipBuffers() : worker([this](const std::stop_token& stop) { Work(stop); }) {}

ClipBuffers::~ClipBuffers()
{
    for (const auto& [recipe, entry] : entries)
        if (entry.buffer)
            alDeleteBuffers(1, &entry.buffer);
}

unsigned ClipBuffers::Find(const std::shared_ptr<const SoundRecipe>& recipe)
{
    const auto [place, isNew] = entries.try_emplace(recipe);
    Entry& entry = place->second;
    if (isNew) {
        const std::scoped_lock lock(mutex);
        entry.samples = jobs.emplace_back([recipe] { return Synthesiser::Build(*recipe); }).get_future();
        wake.notify_one();
    } else if (entry.samples.valid() && entry.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Taking the result leaves the future invalid, so the upload happens once.
        const Samples samples = entry.samples.get();
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(std::span(samples).size_bytes()),
                     SampleRate);
    }
    return entry.buffer;
}

void ClipBuffers::Work(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); }))
            return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        // The build runs unlocked, so that Find can queue more jobs meanwhile.
        lock.unlock();
        job();
    }
}
