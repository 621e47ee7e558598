#pragma once

#include <algorithm>
#include <functional>

/// Searches of short lists. `member` picks what is compared: `Lists::Find(cars, id, &Car::id)`.
namespace Lists {

/// The first match; null when there is none.
template <class List, class Key, class Member>
auto* Find(List& list, const Key& key, Member member)
{
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return std::invoke(member, item) == key; });
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Key, class Member = std::identity>
bool Contains(const List& list, const Key& key, Member member = {})
{
    return std::ranges::find(list, key, member) != std::ranges::end(list);
}

} // namespace Lists
