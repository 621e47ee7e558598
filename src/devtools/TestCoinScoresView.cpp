/*
 * Draws two blocks of leaderboard rows, the top ten and the nearest players, from entries handed
 * in by a caller. Each update hides its block's warning and then goes through one shared fill,
 * while each failure callback only brings up its warning and leaves the rows as they are. Enabling
 * runs both updates with no entries; disabling hides the rows but does not touch the warnings.
 */
#include "devtools/TestCoinScoresView.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(TestCoinScoresView,
        FIELDS(TopTenPlayersRibbon, NearestPlayersRibbon, noInternetConnectionWarningForTopTenPlayers,
               noInternetConnectionWarningForNeaertScorePlayers))

namespace {

void Show(const Ref<LeaderboardPlayerScoreRibbon>& row, bool shown)
{
    if (row)
        row->SetActive(shown);
}

} // namespace

void TestCoinScoresView::OnEnable()
{
    UpdateTopTenRibbons({});
    UpdateNearestRibbons({});
}

void TestCoinScoresView::OnDisable()
{
    for (const auto* rows : {&TopTenPlayersRibbon, &NearestPlayersRibbon})
        for (const Ref<LeaderboardPlayerScoreRibbon>& row : *rows)
            Show(row, false);
}

void TestCoinScoresView::UpdateTopTenRibbons(const std::vector<LeaderboardEntry>& entries)
{
    Show(noInternetConnectionWarningForTopTenPlayers, false);
    Log::Info("initiliaze coin leader board");
    Fill(TopTenPlayersRibbon, entries);
}

void TestCoinScoresView::UpdateNearestRibbons(const std::vector<LeaderboardEntry>& entries)
{
    Show(noInternetConnectionWarningForNeaertScorePlayers, false);
    Fill(NearestPlayersRibbon, entries);
}

void TestCoinScoresView::Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows,
                              const std::vector<LeaderboardEntry>& entries)
{
    // The smallest of the three limits wins: with 8 rows, 12 entries draw 8, and 3 entries draw 3
    // and leave the other 5 rows as they were.
    for (size_t i = 0; i < entries.size() && i < RowsPerBlock && i < rows.size(); ++i) {
        const LeaderboardEntry& entry = entries[i];
        const Ref<LeaderboardPlayerScoreRibbon>& row = rows[i];
        std::string flag;
        // The player's own row takes its flag from the local profile, not from the entry. Both
        // branches set the background, because a row filled again would otherwise keep its earlier
        // look.
        if (entry.Profile.PlayerId == PlayFabLoginController::UniqePlayfabId) {
            flag = PlayerProfile::FlagName();
            row->SetBackGroundAsPlayer();
        } else {
            // A profile may come without locations, and front() must not be called on an empty
            // list.
            flag = entry.Profile.Locations.empty() ? std::string() : entry.Profile.Locations.front().CountryCode;
            row->SetBackGroundNormal();
        }
        // Positions count from 0, so position 0 is shown as rank 1.
        row->UpdateLeaderboardPlayerScoreRibbon(std::to_string(entry.Position + 1), entry.Profile.DisplayName,
                                                std::to_string(entry.StatValue), GameData::GetNewFlag(flag));
        row->SetActive(true);
    }
}

void TestCoinScoresView::OnFailTopTenTeamRibbons(const BackendError& /*error*/)
{
    Show(noInternetConnectionWarningForTopTenPlayers, true);
}

void TestCoinScoresView::OnFailNearsetPlayerRibbon(const BackendError& /*error*/)
{
    Show(noInternetConnectionWarningForNeaertScorePlayers, true);
}
