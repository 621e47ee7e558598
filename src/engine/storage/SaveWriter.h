#pragma once

#include "engine/storage/SaveFolder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

/// Takes each frame's changes to the disk on a thread of its own, so that no frame waits for it. Frames that arrive
/// while it is busy share the next transaction; none is ever split. A failed write is tried again until it succeeds.
class SaveWriter {
public:
    /// A key without a value was deleted.
    using Changes = std::map<std::string, std::optional<Preferences::Value>, std::less<>>;

    /// `loaded` is what the folder's Load gave.
    SaveWriter(std::unique_ptr<SaveFolder> folder, SaveFolder::Values loaded);
    ~SaveWriter();

    void Submit(Changes changes);
    /// Waits for one attempt at everything submitted, and tells whether it succeeded.
    bool Flush();
    /// Lines for the player since the last call.
    std::vector<std::string> TakeNotices();
    /// The batches of changes submitted so far, and how many of the first of them are on the disk.
    std::uint64_t Submitted();
    std::uint64_t Durable();

private:
    void Run();
    /// Returns why it failed, or nothing.
    std::optional<std::string> Write(Changes changes, bool isLast);
    void RefreshGoodCopy(bool isLast);
    void Report(const std::optional<std::string>& failure);

    // Only the thread touches these.
    std::unique_ptr<SaveFolder> folder;
    SaveFolder::Values values;
    std::set<std::string> unwritten;
    std::chrono::steady_clock::time_point nextGoodCopy;
    bool goodCopyIsStale = true;

    // The mutex guards these.
    std::mutex mutex;
    std::condition_variable changed;
    Changes queued;
    std::vector<std::string> notices;
    std::uint64_t requested = 1;
    std::uint64_t attempted = 0;
    std::uint64_t submitted = 0;
    std::uint64_t durable = 0;
    bool failing = false;
    bool stopping = false;

    std::thread thread;
};
