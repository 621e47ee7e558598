#pragma once

#include <vector>

/// Shares out one amount of a chest's cards among cars, or among boosters, without passing a cap.
namespace CardDealer {

struct Share {
    /// An index into the list of rooms.
    size_t taker;
    int cards;

    bool operator==(const Share&) const = default;
};

/// From this amount on, the cards go to two takers.
inline constexpr int SplitAmount = 4;

// `rooms` holds how many more cards each candidate can take, in order of preference. Cards that fit nowhere are lost.

/// At least half to one taker and the rest to another. What the first has no room for moves to the second.
std::vector<Share> Split(int amount, std::vector<int> rooms);
/// All to the first that has room for them, or else as many as fit to the first that has any room.
std::vector<Share> GiveOrFillUp(int amount, const std::vector<int>& rooms);
/// As many as anyone has room for, to the first who has.
std::vector<Share> GiveMostThatFit(int amount, const std::vector<int>& rooms);

} // namespace CardDealer
