#pragma once

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <vector>

struct PlayerCarData;

// Every pick and shuffle here draws from the play stream.

namespace detail {

/// In the order drawn; fewer than `count` when the distinct elements run out.
template <class T>
std::vector<T> DrawDistinct(std::vector<T> pool, int count)
{
    std::vector<T> drawn;
    while (int(drawn.size()) < count && !pool.empty()) {
        drawn.push_back(pool[Random::Range(0, int(pool.size()))]);
        std::erase(pool, drawn.back());
    }
    return drawn;
}

} // namespace detail

namespace ArrayExtensions {

/// The default for an index outside the list.
template <class T>
T GetSafe(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[index] : T{};
}

template <class T>
T RandomChoice(const std::vector<T>& list)
{
    if (list.empty())
        Log::Error("List is null or empty");
    return GetSafe(list, Random::Range(0, int(list.size())));
}

/// Distinct elements. A list that is too short is an error and gives none.
template <class T>
std::vector<T> RandomSamelessChoice(const std::vector<T>& list, int count)
{
    if (count > int(list.size())) {
        Log::Error("List is null or Empty");
        return {};
    }
    return detail::DrawDistinct(list, count);
}

} // namespace ArrayExtensions

namespace CollectionExtensionMethos {

/// Distinct elements. Throws when the list is too short.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& elements, int count)
{
    if (int(elements.size()) < count)
        throw std::invalid_argument("Element count is bigger than count");
    return detail::DrawDistinct(elements, count);
}

/// Distinct elements that are not excluded. Throws when the list is too short.
template <class T>
std::vector<T> GetExternalElements(std::vector<T> allElements, const std::vector<T>& excluded, int count)
{
    if (int(allElements.size()) - int(excluded.size()) < count)
        throw std::invalid_argument("Element count is bigger than all Elements");
    std::erase_if(allElements, [&](const T& element) { return Lists::Contains(excluded, element); });
    return detail::DrawDistinct(std::move(allElements), count);
}

/// The default when the queue is empty.
template <class T>
T SecureDeque(std::queue<T>& queue)
{
    if (queue.empty())
        return T{};
    T next = std::move(queue.front());
    queue.pop();
    return next;
}

/// The key's place in the map's order; 0 when it is absent.
template <class Map, class Key>
int IndexOfDictionaryKey(const Map& dictionary, const Key& key)
{
    const auto found = std::ranges::find_if(dictionary, [&](const auto& entry) { return entry.first == key; });
    const int index = found == dictionary.end() ? 0 : int(std::distance(dictionary.begin(), found));
    Log::Debug("{}", index);
    return index;
}

/// Moves each boss car behind the last car of its rarity, or to the end when there is none.
std::vector<PlayerCarData> OrderByShop(std::vector<PlayerCarData> cars);

} // namespace CollectionExtensionMethos

namespace ExtensionMethods {

template <class T>
void Shuffle(std::vector<T>& list)
{
    for (int left = int(list.size()); left > 1; --left)
        std::swap(list[Random::Range(0, left)], list[left - 1]);
}

/// A shuffled copy.
template <class T>
[[nodiscard]] std::vector<T> ShakeElements(std::vector<T> list)
{
    Shuffle(list);
    return list;
}

/// The last element moves to the front.
template <class T>
void ShiftItems(std::vector<T>& list)
{
    if (!list.empty())
        std::rotate(list.begin(), list.end() - 1, list.end());
}

/// The candidate used least, the earlier on a tie; the default when there is none.
template <class T>
T GetAtLeastUsedElements(const std::vector<T>& candidates, const std::vector<T>& used)
{
    const auto uses = [&](const T& candidate) { return std::ranges::count(used, candidate); };
    return candidates.empty() ? T{} : *std::ranges::min_element(candidates, {}, uses);
}

} // namespace ExtensionMethods
