/*
 * Opens and closes the popups that the menu's tabs share. The settings, VIP and daily rewards
 * popups are new copies made on each opening, while the profile badge, watch-and-win tab, trophy
 * road and tournament popup are objects the menu already holds and merely switches on. The handles
 * settingsPopupTransfom and dailyRewardsPop link an opening to its later hiding or removal. The
 * settings button's visibility is shared between the settings popup and the missions tab.
 */
#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressPopup.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/profile/ProfileBadget.h"
#include "menu/tooltips/ToolTipsController.h"
#include "menu/tournament/TournamentPopup.h"
#include "missions/menu/MissionsScreen.h"
#include "rewards/watch/WatchAndWinTab.h"
#include "shop/AppPurchaseController.h"
#include "shop/vip/VipPopups.h"

void MenuController::OpenSettingsPopup()
{
    // One that a tab press hid is not opened again: each opening makes a new popup.
    if (settingsPopupTransfom && !settingsPopupTransfom->IsActiveSelf())
        Destroy(settingsPopupTransfom);
    const Ref<Object> popup = Instantiate(GameData::GetGameObjectFromResources(SettingsPopupPath), lootSelectionMode);
    popup->SetActive(true);
    // Stored before WatchSettingsPopup runs, which captures this handle to know which popup it
    // watches.
    settingsPopupTransfom = popup;
    ShowSettingsButton(false);
    WatchSettingsPopup();
}

void MenuController::WatchSettingsPopup()
{
    // Whichever way the popup goes, hidden or destroyed, the button comes back.
    CallRepeatedly(0, 0, [this, popup = settingsPopupTransfom] {
        // A hidden parent counts as closed too, so the button also returns when the layer above
        // the popup is switched off.
        if (popup && popup->IsActiveInHierarchy())
            return;
        // The captured handle tells this popup from a later one: once settingsPopupTransfom holds
        // a newer popup, the button stays hidden for that one.
        if (settingsPopupTransfom == popup || !settingsPopupTransfom)
            ShowSettingsButton(true);
        CancelCalls();
    });
}

void MenuController::HideSettingsPopup()
{
    if (settingsPopupTransfom)
        settingsPopupTransfom->SetActive(false);
    ShowSettingsButton(true);
}

void MenuController::ShowSettingsButton(bool shown)
{
    if (topHeader && topHeader->settingsButton)
        topHeader->settingsButton->SetActive(shown);
}

void MenuController::OnPressedVIPButton(bool nextToEvent)
{
    // Without a membership in the catalog there is nothing to offer, and nothing is made.
    const Pack* vip = AppPurchaseController::GetVIPPack();
    if (!vip)
        return;
    const Ref<VIPShopBundlePopup> popup = Instantiate<VIPShopBundlePopup>(VIPShopBundlePopup::Path, lootSelectionMode);
    if (progressPopup && progressPopup->GetObject()->IsActiveSelf())
        progressPopup->SetActive(false);
    // Filled before it is activated, so that the pack is in place when the popup appears.
    popup->SetShopBundlePopup(*vip);
    popup->nextToEvent = nextToEvent;
    popup->SetActive(true);
}

void MenuController::CheckDailyRewardsPop()
{
    if (dailyRewardsPop)
        Destroy(dailyRewardsPop);
}

void MenuController::OnPressedDailyWinButton()
{
    // The copy of an earlier press goes first: once the handle is overwritten,
    // CheckDailyRewardsPop could no longer reach it.
    CheckDailyRewardsPop();
    // Over the bars and the home tab's car, in the popup layer where the scene has one.
    const Ref<Object> popup =
        Instantiate(DailyRewardsPopupPath, Placement(lootSelectionMode ? lootSelectionMode : gamepPlayScreen));
    dailyRewardsPop = popup;
    popup->SetActive(true);
}

void MenuController::OnPressedProfileBadge()
{
    if (profileBadget)
        profileBadget->SetActive(true);
}

void MenuController::OnPressedWinAndWatchButton()
{
    if (wathcAndWinTab)
        wathcAndWinTab->SetActive(true);
}

void MenuController::OnPressedOpenMissionPopup()
{
    ShowSettingsButton(false);
}

void MenuController::OnPressedProgressPopup()
{
    if (progressPopup)
        progressPopup->SetActive(true);
}

void MenuController::OnPressedMissionsButton()
{
    if (!MissionsScreen)
        return;
    // The settings button is hidden after this call, because OpenScreen sets the bars for the tab
    // it opens.
    OpenScreen(MissionsScreen);
    OnPressedOpenMissionPopup();
}

void MenuController::OnPressedTournamentScreenOpentButton()
{
    const Ref<PlayScreen> play = FindScreen<PlayScreen>();
    // Points at the home tab's tournament button; where that button can't be found, the press
    // shows no hint.
    const auto tooltip = [&](const char* key) {
        if (!play || !play->regimeSelect || !play->regimeSelect->tournamentButton)
            return;
        const Ref<Object> target = play->regimeSelect->tournamentButton->GetObject();
        LocalizationController::GetTranslateText("ToolTips", key, [&](const std::string& text) {
            if (const Ref<ToolTipsController> tips = ToolTipsController::Instance())
                tips->ShowElement(text, target, topHeader->GetObject());
        });
    };
    // A level equal to OpeningLevel passes; just a lower one gets the hint about tournaments. Past
    // this gate, a controller that is not initialized yet or an absent popup leads to the
    // "tryAgain" hint.
    if (RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeReachedMaxLevel <
        PlayfabTournamentsController::OpeningLevel) {
        tooltip("tournaments");
        return;
    }
    if (PlayfabTournamentsController::Instance()->TournamentControllerInitiliazed && tournamentPopup)
        tournamentPopup->SetActive(true);
    else
        tooltip("tryAgain");
}
