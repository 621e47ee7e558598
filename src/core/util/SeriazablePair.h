/*
 * Provides a comparable key and value record, with shorter names for it and for lists of it.
 */
#pragma once

#include "engine/base/Reflect.h"

/// A pair that travels as {"key":...,"value":...}.
template <class K, class V>
struct SeriazablePair {
    K key{};
    V value{};

    // Both K and V need ==, or comparing two pairs will not compile.
    bool operator==(const SeriazablePair&) const = default;
    RECORD(SeriazablePair, key, value)
};

template <class K, class V>
using IdPair = SeriazablePair<K, V>;

template <class K, class V>
using PairList = std::vector<SeriazablePair<K, V>>;
