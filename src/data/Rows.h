#pragma once

#include "engine/base/Lists.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

/// Searches of the balance tables, whose rows are few: the first match in authored order wins.
namespace Rows {

/// Null when no record has that key.
template <class List, class Key, class Member>
typename List::value_type FindShared(const List& records, const Key& key, Member member)
{
    const auto* found = Lists::Find(records, key, member);
    return found ? *found : nullptr;
}

template <class Row>
const Row& Last(const std::vector<Row>& rows)
{
    if (rows.empty())
        throw std::runtime_error("a balance table has no rows");
    return rows.back();
}

template <class Row>
const Row& OfLevelOrLast(const std::vector<Row>& rows, int level)
{
    const Row* row = Lists::Find(rows, level, &Row::level);
    return row ? *row : Last(rows);
}

/// The cards of the first `count` rows of a card table.
template <class Row>
int CardsOfFirst(const std::vector<Row>& rows, int count)
{
    int cards = 0;
    for (int i = 0; i < std::min(count, int(rows.size())); ++i)
        cards += rows[i].cardAmount;
    return cards;
}

/// The row of a card table that so many cards have not yet passed, or the last one.
template <class Row>
const Row& ReachedWith(const std::vector<Row>& rows, int cards)
{
    for (const Row& row : rows)
        if ((cards -= row.cardAmount) < 0)
            return row;
    return Last(rows);
}

} // namespace Rows
