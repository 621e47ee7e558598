/*
 * Fills two lists of rows from the entries that PlayfabTournamentsController holds. Init can run
 * again on the same rows, so it hides them all before it fills any. The exit button leads back to
 * the current tournament view of TournamentScreen.
 */
#include "menu/tournament/TournamentLeaderboard.h"

#include "engine/scene/Scenes.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/tournament/TournamentRows.h"
#include "menu/tournament/TournamentScreen.h"

REFLECT(TournamentLeaderboard,
        FIELDS(topTenleaderboardPlayerScoreRibbons, nearesetTenLeaderboarPlayerScoreRibbons, topTenParent,
               nearestParent),
        HANDLERS(OnPressedExitTournamnetLeaderboard))

void TournamentLeaderboard::Init()
{
    const auto tournament = PlayfabTournamentsController::Instance();
    // Fill turns on only the rows it writes, so without this a shorter board would keep rows of
    // the longer one before it.
    TournamentRows::Hide(topTenleaderboardPlayerScoreRibbons);
    TournamentRows::Hide(nearesetTenLeaderboarPlayerScoreRibbons);
    SetTopTenTournametLeaderboard(tournament->TopTenTournamentLeaderboard);
    const bool inTopTen = TournamentRows::HoldsThePlayer(tournament->TopTenTournamentLeaderboard);
    // An empty top ten does not hold the player, so the nearest part shows then too.
    nearestParent->SetActive(!inTopTen);
    if (!inTopTen)
        SetNearestTenTournamentLeadeboard(tournament->NearestTenTournamentLeaderboard);
}

void TournamentLeaderboard::SetTopTenTournametLeaderboard(const std::vector<LeaderboardEntry>& entries)
{
    TournamentRows::Fill(topTenleaderboardPlayerScoreRibbons, entries, true);
}

void TournamentLeaderboard::SetNearestTenTournamentLeadeboard(const std::vector<LeaderboardEntry>& entries)
{
    TournamentRows::Fill(nearesetTenLeaderboarPlayerScoreRibbons, entries, true);
}

void TournamentLeaderboard::OnPressedExitTournamnetLeaderboard()
{
    if (const auto screen = Scenes::Find<TournamentScreen>(Hidden::Include))
        screen->ShowCurrentTournamentView();
}

void TournamentLeaderboard::OnDisable()
{
    TournamentRows::Hide(topTenleaderboardPlayerScoreRibbons);
}
