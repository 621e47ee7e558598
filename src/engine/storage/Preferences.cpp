/*
 * Answers reads from a map in memory and passes changes on to a SaveWriter while a folder is open.
 * Set and DeleteKey update the map and note the change in thisFrame; Commit, in the frame's Commit
 * phase, submits those notes as one batch and then raises the notices. Flush does the same at once
 * and waits for the result, and Open and Close both go through it.
 */
#include "engine/storage/Preferences.h"

#include "engine/scene/FrameLoop.h"
#include "engine/storage/SaveProgress.h"
#include "engine/storage/SaveWriter.h"

#include <utility>

namespace {

struct Store {
    SaveFolder::Values values;
    // The last change to each key; an empty optional stands for a deletion.
    SaveWriter::Changes thisFrame;
    std::vector<std::string> notices;
    // Null while no folder is open; changes are then not noted at all.
    std::unique_ptr<SaveWriter> writer;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// Null for a missing key and for a value of another type: an int 5 is not found as a float. The
// pointer leads into the map, so it must not be held across a change.
template <class T>
const T* Find(std::string_view key)
{
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void NoteChange(std::string_view key, std::optional<Preferences::Value> value)
{
    if (Store& store = TheStore(); store.writer)
        store.thisFrame[std::string(key)] = std::move(value);
}

void SubmitChanges()
{
    if (Store& store = TheStore(); !store.thisFrame.empty())
        store.writer->Submit(std::exchange(store.thisFrame, {}));
}

void RaiseNotices()
{
    Store& store = TheStore();
    for (std::string& notice : store.writer->TakeNotices())
        store.notices.push_back(std::move(notice));
    // The list is emptied before the handlers run, so one that calls Flush does not raise the same
    // notices again.
    for (const std::string& notice : std::exchange(store.notices, {})) {
        Log::Warning("{}", notice);
        Preferences::OnNotice.SafeInvoke(notice);
    }
}

void Commit()
{
    if (!TheStore().writer)
        return;
    SubmitChanges();
    RaiseNotices();
}

const FrameSystem commit{Phase::Commit, &Commit};

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::Get(std::string_view key)
{
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::Set(std::string_view key, Value value)
{
    // The type counts as well, so replacing an int 1 by a float 1 is still a change.
    if (Get(key) == value)
        return;
    NoteChange(key, value);
    TheStore().values[std::string(key)] = std::move(value);
}

bool Preferences::HasKey(std::string_view key)
{
    return TheStore().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    auto& values = TheStore().values;
    if (const auto found = values.find(key); found != values.end()) {
        NoteChange(key, std::nullopt);
        values.erase(found);
    }
}

void Preferences::DeleteAll()
{
    // Keys returns a copy, so erasing does not upset the loop.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

std::vector<std::string> Preferences::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values)
        keys.push_back(key);
    return keys;
}

void Preferences::Open(const std::filesystem::path& path)
{
    // The old folder must be let go first, since opening the same one again would meet its own
    // lock. If the new folder then throws, the values stay in memory without a writer.
    Close();
    Store& store = TheStore();
    auto folder = std::make_unique<SaveFolder>(path);
    store.values = folder->Load(store.notices);
    store.writer = std::make_unique<SaveWriter>(std::move(folder), store.values);
}

bool Preferences::Flush()
{
    if (!TheStore().writer)
        return true;
    SubmitChanges();
    const bool written = TheStore().writer->Flush();
    RaiseNotices();
    return written;
}

bool Preferences::Close()
{
    const bool written = Flush();
    // SubmitChanges takes a non-empty list to mean that there is a writer, so no change may
    // outlive it.
    TheStore().thisFrame.clear();
    TheStore().writer.reset();
    return written;
}

std::uint64_t SaveProgress::SubmittedBatches()
{
    return TheStore().writer ? TheStore().writer->Submitted() : 0;
}

std::uint64_t SaveProgress::DurableBatches()
{
    return TheStore().writer ? TheStore().writer->Durable() : 0;
}
