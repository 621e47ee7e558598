/*
 * Wires up the two shortage popups, for coins and for diamonds, and shows them under the given
 * parent. The popups come from MenuController and get their answers as closures before they are
 * activated. The coins are not paid at the press but from the controller's coin slot, when the
 * ad's reward arrives.
 */
#include "online/ads/AdvertisementPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/popups/ShortagePopups.h"
#include "online/ads/AdvertisementController.h"

REFLECT(AdvertisementPopup, OPTIONAL(aboutText, coinAmount, shopButton),
        HANDLERS(HandleWatchAd, HandleGoShop, OnPressedExit))

void AdvertisementPopup::OnPressedExit()
{
    Destroy(Ref<Object>(GetObject()));
}

Ref<AdvertisementPopup> AdvertisementPopup::OfferCoins(Ref<Object> parent, const std::string& place,
                                                       std::function<void()> completed)
{
    const Ref<AdvertisementPopup> popup = MenuController::Instance()->GetAdvertisementPopup();
    popup->GetObject()->SetParent(parent, false);
    if (popup->shopButton)
        popup->shopButton->SetActive(true);
    popup->OnPressedGotoShop.Add(popup, [popup] {
        ShopScreen::Open(ShopScreen::Section::CoinSection);
        if (popup)
            Destroy(Ref<Object>(popup->GetObject()));
    });
    popup->OnPressedWatchAd.Add(popup, [popup, place, completed] {
        const Ref<AdvertisementController> ads = AdvertisementController::Instance();
        if (!ads->IsRewardedVideoAvailable()) {
            Destroy(Ref<Object>(popup->GetObject()));
            return;
        }
        // Drops handlers left by an earlier coin offer whose ad never paid; this reward would
        // otherwise run them too.
        ads->CoinRewardSuccesfullEvent.Clear();
        // Added without an owner, so the coins are paid even if the popup has been closed while
        // the ad ran.
        ads->CoinRewardSuccesfullEvent.Add([popup, completed] {
            if (popup)
                Destroy(Ref<Object>(popup->GetObject()));
            // Paid before completed runs, so the callback can count on the new balance; with
            // rewardCoinAmount at 0, 250 coins have become 1250.
            PlayerProfile::SetCoin(PlayerProfile::Coin() + CoinReward);
            if (completed)
                completed();
        });
        ads->ShowRewardedCoinAd("BetCoin", place, "Coin");
    });
    popup->SetActive(true);
    return popup;
}

Ref<Object> AdvertisementPopup::OfferDiamonds(Ref<Object> parent)
{
    const Ref<NeedDiamondPopup> need = MenuController::Instance()->GetNeedDiamondPopup();
    const Ref<Object> shown = need->GetObject();
    shown->SetParent(parent, false);
    need->OnPressedGotoShop = [shown] {
        ShopScreen::Open(ShopScreen::Section::DiamondSection);
        Destroy(shown);
    };
    need->OnPressedExit = [shown] { Destroy(shown); };
    shown->SetActive(true);
    return shown;
}
