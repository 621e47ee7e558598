/*
 * Writes board entries into rows that already exist, and tells whether a list holds the player.
 * Fill activates the rows it writes and leaves the others alone, so callers run Hide first. The
 * player is recognised by comparing PlayFab ids, both for the highlight and in HoldsThePlayer.
 */
#include "menu/tournament/TournamentRows.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/tournament/PrizeRibbon.h"
#include "online/login/PlayFabLoginController.h"

namespace TournamentRows {

void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows, const std::vector<LeaderboardEntry>& entries,
          bool withPrizes)
{
    const auto tournament = PlayfabTournamentsController::Instance();
    // The shortest of the three limits wins: 12 entries on 8 rows fill 8, and on 15 rows they fill
    // 10.
    for (std::size_t index = 0; index < entries.size() && index < MostRows && index < rows.size(); ++index) {
        const LeaderboardEntry& entry = entries[index];
        LeaderboardPlayerScoreRibbon& row = *rows[index];
        const auto& locations = entry.Profile.Locations;
        // An entry without a location shows the flag of an unknown code.
        const auto flag = GameData::GetNewFlag(locations.empty() ? "" : locations.front().CountryCode);
        const bool own = entry.PlayFabId == PlayFabLoginController::UniqePlayfabId;
        // Rows are reused, so the normal background must be set too, or an earlier highlight would
        // stay on another player's row.
        if (own)
            row.SetBackGroundAsPlayer();
        else
            row.SetBackGroundNormal();
        // A board read before the player's name reached the backend has none for the player.
        const std::string& name =
            own && entry.DisplayName.empty() ? PlayerProfile::NickNameWithId() : entry.DisplayName;
        if (withPrizes)
            if (const auto prize = row.GetComponentInChildren<PrizeRibbon>(Hidden::Include)) {
                LeaderboardEntry place;
                // Taken from the entry and not from the index: the first of the nearest rows may
                // have position 40, and then shows rank 41 and the prize of that place.
                place.Position = entry.Position;
                prize->SetPrizes(tournament->GetTournamentResultFromRank(place).ToPrize());
            }
        row.UpdateLeaderboardPlayerScoreRibbon(std::to_string(entry.Position + 1), GameData::GetDisplayName(name),
                                               std::to_string(entry.StatValue), flag);
        // Activated last, so the row appears with its new content.
        row.SetActive(true);
    }
}

void Hide(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows)
{
    for (const auto& row : rows)
        row->SetActive(false);
}

bool HoldsThePlayer(const std::vector<LeaderboardEntry>& entries)
{
    // An empty list gives false, which makes the popups show the nearest rows.
    return std::ranges::any_of(entries, [](const LeaderboardEntry& entry) {
        return entry.PlayFabId == PlayFabLoginController::UniqePlayfabId;
    });
}

} // namespace TournamentRows
