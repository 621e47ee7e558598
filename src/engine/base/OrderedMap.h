/*
 * Keeps key and value pairs in one vector and finds a key by scanning from the front, so lookups
 * and inserts slow down as the map grows. An insert or removal can move the entries, so a pointer
 * or reference from a lookup must not be kept across one.
 */
#pragma once

#include <utility>
#include <vector>

/// A small map that keeps insertion order and needs only == of its keys.
template <class Key, class Value>
class OrderedMap {
public:
    /// Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const
    {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value& operator[](const Key& key)
    {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value{}).second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    // The key is taken by value because a caller may pass one that lives in an entry, which
    // erasing would overwrite while later comparisons still read it.
    void Remove(Key key)
    {
        std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    auto size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<Key, Value>> entries;
};
