#pragma once

#include "engine/base/Ref.h"
#include "services/backend/BackendTypes.h"

#include <vector>

class LeaderboardPlayerScoreRibbon;

/// The filling of the tournament's board rows, which both tournament popups share.
namespace TournamentRows {

constexpr std::size_t MostRows = 10;

/// At most ten entries, each on the row of its index: rank, censored name, score, flag and the player's highlight,
/// and with `withPrizes` the prize of the entry's place on a row that has a prize view.
void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows, const std::vector<LeaderboardEntry>& entries,
          bool withPrizes);
void Hide(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows);
/// The player's own entry is among these.
bool HoldsThePlayer(const std::vector<LeaderboardEntry>& entries);

} // namespace TournamentRows
