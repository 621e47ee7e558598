/*
 * Shows the running tournament on its own tab and handles its buttons, countdown and warnings.
 * Enabling the screen hides the leaderboard and brings up the current tournament's view. The
 * screen and the view keep no tournament state of their own: both ask the tournaments controller,
 * the view once a frame for the time left and on each EvaluateButtons call for whether the player
 * has joined. The back button leaves by the same path as a race start that finds no tournament,
 * which is to open the play screen.
 */
#include "menu/tournament/TournamentScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/tournament/PrizeRibbon.h"
#include "menu/tournament/TournamentLeaderboard.h"
#include "menu/tournament/TournamentNoticePopups.h"
#include "menu/tournament/TournamentPopupBase.h"

REFLECT(TournamentScreen,
        FIELDS(TournamentLeaderboard, WarningText, tournamentSwapDiamondWithCoinPopup, CurrentTournamentView),
        HANDLERS(OnPressedBackButton, ExitFromTournamentScreen, ShowTournamentLeaderboard, StartTournamentRace,
                 JoinTournament, OnPressedRaceButton, OnPressedJoinButton))
REFLECT(CurrentTournamentView,
        FIELDS(reaminingTime, tournamentNameText, tournamentTypeText, tournamentWalletText, completedRaceText,
               tracksText, carsText, tournamentInfo, raceButton, showLeaderboardButton, leaderboardButton,
               tournamentInfoButton, joinButton, prizeRibbons, tournamentPanel))
REFLECT(TournamentView,
        FIELDS(tournamentName, tournamentFee, tournamentPrizeText, tournamentDueDate, usableCars, tracksText,
               tournamentResetTime, AtleastCoin, tournamentInfo, tournamentType, wallet, completedRace,
               joinTournamentButton, raceTournametButton, dueDateActivated, prizeRibbons))
REFLECT(TournamentsView, FIELDS(tournamentViewPrefab, JoinableTournamnetsParent))

void TournamentScreen::ShowCurrentTournamentView()
{
    TournamentLeaderboard->SetActive(false);
    CurrentTournamentView->SetActive(true);
}

void TournamentScreen::ExitFromTournamentScreen()
{
    const auto menu = MenuController::Instance();
    // With no play screen to be found, nothing is opened and this tab stays up.
    if (const auto play = menu->FindScreen<PlayScreen>())
        menu->OpenScreen(play);
}

void TournamentScreen::StartTournamentRace()
{
    if (!PlayfabTournamentsController::Instance()->CurrentPlayerTournament())
        ExitFromTournamentScreen();
}

void TournamentScreen::SetWarningText(const std::string& message)
{
    // The label goes off before its text changes, so a warning that replaces another is switched
    // on afresh.
    WarningText->SetActive(false);
    // Each warning has its own close, so a second one within the first one's time goes with the first.
    CallAfter(WarningSeconds, [this] { CloseWarning(); });
    WarningText->SetText(message);
    WarningText->SetActive(true);
}

void TournamentScreen::CloseWarning()
{
    WarningText->SetActive(false);
}

void TournamentScreen::OnDisable()
{
    // Leaving the tab takes the warning down at once, so it is not still up when the tab comes
    // back.
    WarningText->SetActive(false);
}

// Covers just the buttons that depend on joining. The info button and showLeaderboardButton keep
// their state.
void CurrentTournamentView::CloseAllButton()
{
    joinButton->SetActive(false);
    raceButton->SetActive(false);
    leaderboardButton->SetActive(false);
}

// Reads the joined state at the moment of the call and does not watch it, so it has to be called
// again after a join.
void CurrentTournamentView::EvaluateButtons()
{
    CloseAllButton();
    const bool joined = PlayfabTournamentsController::Instance()->IsJoinedCurrentTournament();
    leaderboardButton->SetActive(joined);
    raceButton->SetActive(joined);
    joinButton->SetActive(!joined);
}

void CurrentTournamentView::OnLateFrame()
{
    const int seconds = PlayfabTournamentsController::Instance()->GetFinishedTimeTotalSecond();
    // At 0 or below the label goes blank instead of counting on into negative time.
    reaminingTime->SetText(seconds > 0 ? TournamentPopupBase::CountdownText(seconds) : "");
}

// Independent of the join button: a caller that swaps one for the other has to set both.
void TournamentView::SetStateRaceButton(bool state)
{
    raceTournametButton->SetActive(state);
}

void TournamentView::SetStateJoinButton(bool state)
{
    joinTournamentButton->SetActive(state);
}
