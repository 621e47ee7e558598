/*
 * Supplies the board that TournamentPopupBase asks for through InitBoard, in two forms.
 * TournamentPopup hands the work to its TournamentLeaderboard and adds a guide notice when shown,
 * while LapTimeTournamentPopup fills its own rows. InitBoard runs on every Init of the base, so
 * both boards must cope with being filled repeatedly.
 */
#include "menu/tournament/TournamentPopup.h"

#include "core/profile/PlayerProfile.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/tournament/TournamentLeaderboard.h"
#include "menu/tournament/TournamentRows.h"
#include "tutorial/RuzoveNotificationManager.h"

REFLECT(TournamentPopup, FIELDS(TournamentLeaderboard))
REFLECT(LapTimeTournamentPopup, FIELDS(topTenleaderboardPlayerScoreRibbons, nearesetTenLeaderboarPlayerScoreRibbons,
                                       topTenParent, nearestParent, NoResult))

void TournamentPopup::InitBoard()
{
    TournamentLeaderboard->Init();
}

void TournamentPopup::OnShown()
{
    if (PlayerProfile::IsRuzoveCompletedNotification(GuideNotice))
        return;
    // Recorded when the guide is scheduled, not when it appears a second later.
    PlayerProfile::AddShowedRuzoveNotificationId(GuideNotice);
    RuzoveNotificationManager::ShowWithDelay(GuideNotice, GuideDelay);
}

void LapTimeTournamentPopup::InitLeaderboardView()
{
    const auto tournament = PlayfabTournamentsController::Instance();
    // Rows from an earlier fill have to go first, because Fill leaves the rows beyond its entries
    // as they were.
    TournamentRows::Hide(topTenleaderboardPlayerScoreRibbons);
    TournamentRows::Hide(nearesetTenLeaderboarPlayerScoreRibbons);
    SetTopTenTournametLeaderboard(tournament->TopTenTournamentLeaderboard);
    // The nearest rows would only repeat the player's entry, so they are left out when the top ten
    // has it.
    if (TournamentRows::HoldsThePlayer(tournament->TopTenTournamentLeaderboard)) {
        nearestParent->SetActive(false);
        return;
    }
    nearestParent->SetActive(true);
    SetNearestTenTournamentLeadeboard(tournament->NearestTenTournamentLeaderboard);
}

void LapTimeTournamentPopup::SetTopTenTournametLeaderboard(
    const std::vector<LeaderboardEntry>& topTenplayerLeaderboardEntries)
{
    // `false` leaves any prize view on these rows untouched.
    TournamentRows::Fill(topTenleaderboardPlayerScoreRibbons, topTenplayerLeaderboardEntries, false);
}

void LapTimeTournamentPopup::SetNearestTenTournamentLeadeboard(
    const std::vector<LeaderboardEntry>& nearestTenEntryLeaderboard)
{
    TournamentRows::Fill(nearesetTenLeaderboarPlayerScoreRibbons, nearestTenEntryLeaderboard, false);
}
