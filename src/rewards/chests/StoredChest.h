#pragma once

#include "data/chests/LootData.h"
#include "engine/base/OrderedMap.h"
#include "engine/storage/Preferences.h"

/// A chest as a group of local keys under one prefix: the contents of a star slot, or a waiting chest of an older save.
class StoredChest {
public:
    using Entries = OrderedMap<std::string, Preferences::Value>;

    explicit StoredChest(std::string prefix) : prefix(std::move(prefix)) {}

    /// Nothing when the group has no id.
    std::optional<LootData> Read() const;
    /// With the fields that only older saves have.
    std::optional<LootData> ReadLegacy() const;
    void Write(const LootData& chest) const;
    void Delete(const std::string& lootId) const;

    /// Adds the keys that travel to the backend, in their order there.
    void AddPackedEntries(const LootData& chest, Entries& entries) const;

private:
    std::string prefix;
};

/// A stored chest as a damaged save or cloud copy may have left it, made openable: cards of a car or booster that the
/// game does not know, or of fewer than one, are left out, negative amounts read as none and an unknown kind as bronze.
void MendStoredChest(LootData& chest);
