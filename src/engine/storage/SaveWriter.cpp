/*
 * Gathers each frame's changes under a mutex and lets one thread write them to the save folder.
 * Submit only queues, Flush waits for an attempt, and Run takes the whole queue, writes it
 * unlocked and reports under the lock again. A request is open while `attempted` differs from
 * `requested`. Destruction has one last attempt made, then joins the thread.
 */
#include "engine/storage/SaveWriter.h"

#include <utility>

namespace {

constexpr std::chrono::seconds RetryInterval{1};
constexpr std::chrono::seconds GoodCopyInterval{60};

} // namespace

// `requested` starts one ahead of `attempted`, so the thread makes a first attempt without waiting
// for a frame.
SaveWriter::SaveWriter(std::unique_ptr<SaveFolder> saveFolder, SaveFolder::Values loaded)
    : folder(std::move(saveFolder)), values(std::move(loaded)), thread(&SaveWriter::Run, this)
{}

SaveWriter::~SaveWriter()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWriter::Submit(Changes changes)
{
    const std::lock_guard lock(mutex);
    // Merging keeps the newer value of a key that both have.
    changes.merge(queued);
    queued = std::move(changes);
    ++submitted;
    // While writes fail, changes only queue up; raising `requested` here would wake the thread
    // each frame and defeat the retry interval.
    if (!failing) {
        ++requested;
        changed.notify_all();
    }
}

bool SaveWriter::Flush()
{
    std::unique_lock lock(mutex);
    ++requested;
    changed.notify_all();
    changed.wait(lock, [this] { return attempted == requested; });
    return !failing;
}

std::uint64_t SaveWriter::Submitted()
{
    const std::lock_guard lock(mutex);
    return submitted;
}

std::uint64_t SaveWriter::Durable()
{
    const std::lock_guard lock(mutex);
    return durable;
}

std::vector<std::string> SaveWriter::TakeNotices()
{
    const std::lock_guard lock(mutex);
    return std::exchange(notices, {});
}

void SaveWriter::Run()
{
    std::unique_lock lock(mutex);
    for (bool isLast = false; !isLast;) {
        changed.wait_for(lock, failing ? RetryInterval : GoodCopyInterval,
                         [this] { return stopping || attempted != requested; });
        isLast = stopping;
        // Both counts are taken together with the queue, so a batch that arrives during the write
        // is not taken for attempted or durable.
        const std::uint64_t request = requested;
        const std::uint64_t batches = submitted;
        Changes changes = std::exchange(queued, {});

        lock.unlock();
        const auto failure = Write(std::move(changes), isLast);
        lock.lock();

        Report(failure);
        attempted = request;
        if (!failure)
            durable = batches;
        changed.notify_all();
    }
}

std::optional<std::string> SaveWriter::Write(Changes changes, bool isLast)
{
    for (auto& [key, value] : changes) {
        // Keys stay here until a store succeeds, so a retry also covers the batches of earlier
        // failures.
        unwritten.insert(key);
        goodCopyIsStale = true;
        if (value)
            values[key] = std::move(*value);
        else
            values.erase(key);
    }
    try {
        folder->Store(values, unwritten);
    } catch (const std::exception& error) {
        return error.what();
    }
    unwritten.clear();
    RefreshGoodCopy(isLast);
    return std::nullopt;
}

void SaveWriter::RefreshGoodCopy(bool isLast)
{
    const auto now = std::chrono::steady_clock::now();
    if (!goodCopyIsStale || (now < nextGoodCopy && !isLast))
        return;
    // Set before the attempt, so a copy that fails also waits its full interval, unless the writer
    // is closing.
    nextGoodCopy = now + GoodCopyInterval;
    try {
        folder->StoreGoodCopy(values);
        goodCopyIsStale = false;
    } catch (const std::exception&) {
        // The save itself is written and the older copy stands, so this can wait for its next turn.
    }
}

// Speaks up only when the state turns, so ten failures in a row give one line. Needs the mutex
// held.
void SaveWriter::Report(const std::optional<std::string>& failure)
{
    if (failure && !failing)
        notices.push_back(fmt::format("Your progress cannot be saved ({}). The game keeps trying.", *failure));
    else if (!failure && failing)
        notices.emplace_back("Your progress is being saved again.");
    failing = failure.has_value();
}
