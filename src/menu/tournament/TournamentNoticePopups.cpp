/*
 * Fills three small popups and passes their outcome on. The ended and rank notices finish by
 * asking the menu's notification popup to skip to the next message, the first on a press and the
 * second on a timer. The rank notice builds its rows from a prefab when it gets its data and
 * destroys them when it is disabled. The swap popup picks its content from the tournament and the
 * diamond balance each time it is enabled.
 */
#include "menu/tournament/TournamentNoticePopups.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/tournament/PrizeRibbon.h"
#include "menu/tournament/TournamentMessageEventRibbon.h"
#include "online/login/PlayFabLoginController.h"
#include "shop/ShopScreen.h"

REFLECT(TournamentEndedPopup, FIELDS(tournamnetEndedMessageText), HANDLERS(OnPressedOk))
REFLECT(TournamentRankUpdateMessageEventPopup, FIELDS(parent, tournamentMessageEventRibbonPrefab))
REFLECT(TournamentSwapDiamondWithCoinPopup,
        FIELDS(goToShopForDiamond, swapuiGameObject, swapMessageText, CurrentDiamond, coinText,
               needDiaomondForSwapMssageText),
        HANDLERS(OnPressedSwap, OnPressedGotoShop))

void TournamentEndedPopup::SetTournamentEndedPopup(const std::optional<std::string>& tournamentName)
{
    tournamnetEndedMessageText->SetText(tournamentName ? *tournamentName + " Tournament has been ended"
                                                       : "Tournament has been  ended");
}

void TournamentEndedPopup::OnPressedOk()
{
    // Without a menu or its notification popup the press does nothing.
    if (const auto menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(GetObject(), false);
}

void TournamentRankUpdateMessageEventPopup::SetTournamentUpdateMessageEventPopup(
    std::shared_ptr<const TournamentRankMessageData> data)
{
    // The popup shares ownership of the data, so the reference to its entries below stays valid
    // while the rows are built.
    tournamentRankMessageData = std::move(data);
    if (!tournamentRankMessageData)
        return;
    const auto tournament = PlayfabTournamentsController::Instance();
    const auto& entries = tournamentRankMessageData->allPlayerLeadearBoardEntry;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LeaderboardEntry& entry = entries[index];
        const Ref<TournamentMessageEventRibbon> row =
            Instantiate(tournamentMessageEventRibbonPrefab, Placement(parent));
        // Kept so that OnDisable can destroy the row; otherwise a later show would add its rows
        // below these.
        garbage.push_back(row->GetObject());
        const auto& locations = entry.Profile.Locations;
        if (entry.PlayFabId == PlayFabLoginController::UniqePlayfabId)
            row->SetBackGroundAsPlayer();
        else
            row->SetBackGroundNormal();
        // The notice ranks by its own list, and its prizes go by that rank too.
        LeaderboardEntry place;
        // Positions count from 0 and the shown rank from 1: the first entry asks for the prize of
        // position 0 and reads "1". The entry's own board position is not used here.
        place.Position = int(index);
        row->PrizeRibbon->SetPrizes(tournament->GetTournamentResultFromRank(place).ToPrize());
        row->UpdateLeaderboardPlayerScoreRibbon(
            int(index) + 1, GameData::GetDisplayName(entry.DisplayName), std::to_string(entry.StatValue),
            GameData::GetNewFlag(locations.empty() ? "" : locations.front().CountryCode));
        row->SetActive(true);
    }
}

void TournamentRankUpdateMessageEventPopup::OnEnable()
{
    StartRoutine(PassNextMessage());
}

// Waits out ShowSeconds and then skips this notice. The menu is looked up after the wait, since it
// may be gone by then.
Routine TournamentRankUpdateMessageEventPopup::PassNextMessage()
{
    co_await Seconds(ShowSeconds);
    if (const auto menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(GetObject(), true);
}

void TournamentRankUpdateMessageEventPopup::OnDisable()
{
    // A row may already have been destroyed, so each reference is tested before use.
    for (const Ref<Object>& row : garbage)
        if (row)
            Destroy(row);
    garbage.clear();
}

void TournamentSwapDiamondWithCoinPopup::OnEnable()
{
    // Three outcomes: without a current tournament the popup closes itself, with less than one
    // diamond it points to the shop, and otherwise it offers the swap.
    if (!PlayfabTournamentsController::Instance()->CurrentPlayerTournament()) {
        GetObject()->SetActive(false);
        return;
    }
    if (PlayerProfile::Diamond() < 1) {
        needDiaomondForSwapMssageText->SetText("You need 1 Diaomond To Fill Your Wallet");
        goToShopForDiamond->SetActive(true);
        return;
    }
    CurrentDiamond->SetText("1");
    swapMessageText->SetText("Swap your 1 diamond for fill your wallet");
    swapuiGameObject->SetActive(true);
}

void TournamentSwapDiamondWithCoinPopup::OnPressedGotoShop()
{
    // The popup closes first and stays closed even when the menu has no shop screen to open.
    GetObject()->SetActive(false);
    const auto menu = MenuController::Instance();
    if (const auto shop = menu->FindScreen<ShopScreen>())
        menu->OpenScreen(shop);
}
