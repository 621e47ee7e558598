/*
 * Trades a fixed number of coins for one diamond per press, directly on the player's profile. The
 * button's colour follows the coin balance when the popup is enabled and after each swap.
 */
#include "menu/popups/CoinSwapPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "shop/ShopScreen.h"

REFLECT(CoinSwapPopup, FIELDS(swapButton), HANDLERS(OnPressedSwapButton, OnPressedShopButton, OnPressedCloseButton))

void CoinSwapPopup::OnEnable()
{
    EvaluateSwapButton();
}

void CoinSwapPopup::EvaluateSwapButton()
{
    const bool canSwap = PlayerProfile::Coin() >= GameData::SwapCoinAmountAgainstDiamond;
    swapButton->SetColor(canSwap ? CanSwapColor : CannotSwapColor);
}

void CoinSwapPopup::OnPressedSwapButton()
{
    // The colour does not block a press, so the price is checked again here; a balance equal to
    // the price is enough.
    if (PlayerProfile::Coin() < GameData::SwapCoinAmountAgainstDiamond)
        return;
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() + 1);
    PlayerProfile::SetCoin(PlayerProfile::Coin() - GameData::SwapCoinAmountAgainstDiamond);
    EvaluateSwapButton();
}

void CoinSwapPopup::OnPressedShopButton()
{
    ShopScreen::Open(ShopScreen::Section::None);
    SetActive(false);
}

// Only hidden, never destroyed: the top bar's swap button shows this same object again.
void CoinSwapPopup::OnPressedCloseButton()
{
    SetActive(false);
}
