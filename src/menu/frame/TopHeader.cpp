/*
 * Drives the menu's top bar: what it shows, and what its player-facing buttons lead to. Each
 * OnEnable sets the sync button by login state and swaps the trophy road's indicator for a text at
 * high levels. Balances are filled only when InitiliazeHeader is called, not on enabling.
 */
#include "menu/frame/TopHeader.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopButton.h"
#include "menu/popups/CoinSwapPopup.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(TopHeader, FIELDS(topButtonTypes, syncGamebutton, settingsButton),
        OPTIONAL(swapDiamondButton, shopCoinButton, betStackPopupOpen, battlePassText, battlePassSlider,
                 battlePassConfeti, battlePassLevel15Text, profileBar, levelUpValue, levelDownValue, targetLeagueLevel),
        HANDLERS(OnpressedSettingsButton, OnPressedSwapButton, OnPressedDiamondAdd, MakeFullGame, GiveStarLoot,
                 OnPressedLevelUp, OnPressedLevelDown, OnPressedCoin, OnPressedStar, RaceCompleted, OnPressedReset))

void TopHeader::OnEnable()
{
    ChangeInternetConnectivityStatus();
    const int level = RegimeProfile::PlayerLevel();
    // A player at level 15 keeps the indicator as it is; level 16 is the first to go on.
    if (level < LegendTrophyLevel)
        return;
    // The parts are scaled to nothing but stay active; none of them has to be assigned.
    for (const Ref<Object>& part : {battlePassConfeti, battlePassText, battlePassSlider})
        if (part)
            part->SetLocalScale(0);
    if (battlePassLevel15Text)
        battlePassLevel15Text->SetActive(true);
}

void TopHeader::ChangeInternetConnectivityStatus()
{
    syncGamebutton->SetActive(!PlayFabLoginController::IsPlayfabLogged());
}

void TopHeader::OnpressedSettingsButton()
{
    MenuController::Instance()->OpenSettingsPopup();
}

void TopHeader::OnPressedSwapButton()
{
    if (const Ref<CoinSwapPopup> popup = MenuController::Instance()->CoinSwapPopup)
        popup->SetActive(true);
}

void TopHeader::InitiliazeHeader()
{
    for (const Ref<TopButton>& button : topButtonTypes)
        button->Init(button->type == TopButtonType::Diamond ? PlayerProfile::Diamond() : PlayerProfile::Coin());
}

void TopHeader::CheckInternetConnectivty(std::function<void(bool)> state)
{
    // The lambda holds its own copy of the callback and nothing of the header, so the answer may
    // come after this call has returned. An empty callback is allowed.
    PlayFabLoginController::Instance()->CheckInternetConnection([state](bool connected) {
        if (state)
            state(connected);
    });
}
