/*
 * Deals cards to the first candidate whose room is large enough, a search that the public
 * functions share and call with different demands.
 */
#include "data/chests/CardDealer.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace CardDealer {
namespace {

// Without the check on `needed`, a demand of 0 would match a candidate with no room.
std::vector<Share> ToFirstWithRoom(int needed, int amount, const std::vector<int>& rooms)
{
    const auto taker = std::ranges::find_if(rooms, [&](int room) { return room >= needed; });
    if (needed < 1 || taker == rooms.end())
        return {};
    return {{size_t(taker - rooms.begin()), std::min(amount, *taker)}};
}

} // namespace

std::vector<Share> Split(int amount, std::vector<int> rooms)
{
    const int half = amount / 2;
    // For 5 cards, rooms {2, 10} and a roll of 1, the first share is 3 cards to index 1, and the
    // other 2 go to index 0.
    std::vector<Share> shares = GiveMostThatFit(half + Random::Range(0, half), rooms);
    if (shares.empty())
        return shares;

    const Share first = shares.front();
    // Zeroing the room instead of erasing it keeps the other indices valid.
    rooms[first.taker] = 0;
    for (const Share& second : GiveMostThatFit(amount - first.cards, rooms))
        shares.push_back(second);
    return shares;
}

std::vector<Share> GiveOrFillUp(int amount, const std::vector<int>& rooms)
{
    const std::vector<Share> whole = ToFirstWithRoom(amount, amount, rooms);
    return whole.empty() && amount > 0 ? ToFirstWithRoom(1, amount, rooms) : whole;
}

std::vector<Share> GiveMostThatFit(int amount, const std::vector<int>& rooms)
{
    const int cards = rooms.empty() ? 0 : std::min(amount, std::ranges::max(rooms));
    return ToFirstWithRoom(cards, cards, rooms);
}

} // namespace CardDealer
