/*
 * Keeps a list in the preference store as a count and one numbered text per entry, made of a type
 * name, a tilde and the key. Adding writes at the index equal to the count, while reading and
 * clearing walk the indices below it, so the count alone tells where the list ends.
 */
#include "core/save/NonSavedCloudKeys.h"

#include "core/save/StoredValue.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr char CountKey[] = "non_save_data_count";
constexpr char Separator = '~';
/// Far more than a profile has keys: it keeps a damaged count from stalling the game.
constexpr int MaxCount = 100'000;

StoredText Entry(int index)
{
    return {fmt::format("{0}{1}", index, "non_saved_data")};
}

} // namespace

int NonSavedCloudKeys::NonSavedDataCount()
{
    return std::clamp(StoredInt{CountKey}.GetOrCreate(), 0, MaxCount);
}

void NonSavedCloudKeys::SetNonSavedDataCount(int count)
{
    StoredInt{CountKey}.Set(count);
}

void NonSavedCloudKeys::AddNonSavedData(const std::string& key, PersistentDataType type)
{
    Log::Debug("This Key saved to Non saved container {}", key);
    const int count = NonSavedDataCount();
    // With a count of 2 this fills "2non_saved_data" and then makes the count 3. The text goes
    // first, so the count never covers an entry that is yet to be written.
    Entry(count).Set(fmt::format("{}{}{}", PersitentDataTypeName::GetPersistanDataTypeName(type), Separator, key));
    SetNonSavedDataCount(count + 1);
}

OrderedMap<std::string, PersistentDataType> NonSavedCloudKeys::GetAllNonSavedKeys()
{
    OrderedMap<std::string, PersistentDataType> keys;
    for (int index = 0, count = NonSavedDataCount(); index < count; ++index) {
        const auto entry = Entry(index).Find();
        if (!entry)
            continue;
        // Only the first tilde splits; later ones stay part of the key.
        const size_t split = entry->find(Separator);
        const std::string key = split == std::string::npos ? "" : entry->substr(split + 1);
        if (!keys.Contains(key))
            keys[key] = PersitentDataTypeName::GetEnumTypeOfPersistentData(entry->substr(0, split));
    }
    return keys;
}

void NonSavedCloudKeys::RemoveAllNonSavedKeys()
{
    for (int index = 0, count = NonSavedDataCount(); index < count; ++index)
        Entry(index).Delete();
    SetNonSavedDataCount(0);
}

void NonSavedCloudKeys::RemoveKeyFromNonSaveKeys(const std::string& key)
{
    auto keys = GetAllNonSavedKeys();
    if (keys.Contains(key)) {
        keys.Remove(key);
        // Rewinding the count makes the adds below fill the list from index 0 again. Of three
        // different keys two are rewritten, and the text left at index 2 lies past the count,
        // where it is not read.
        SetNonSavedDataCount(0);
        for (const auto& [survivor, type] : keys)
            AddNonSavedData(survivor, type);
    }
    Log::Debug("{} This key removed from non saved Container", key);
}
