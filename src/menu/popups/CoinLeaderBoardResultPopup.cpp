/*
 * Runs the claim handler, if one was set, and only then passes the turn on.
 */
#include "menu/popups/CoinLeaderBoardResultPopup.h"

#include "menu/notifications/NotifyPopupController.h"

REFLECT(CoinLeaderBoardResultPopup, HANDLERS(OnPressedClaim))

void CoinLeaderBoardResultPopup::OnPressedClaim()
{
    if (HandleClaim)
        HandleClaim();
    NotifyPopupController::PassOn(*this, false);
}
