#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "shop/ShopScreen.h"

#include <functional>
#include <string>

class Label;
class Object;

/// Watch an ad or go to the shop. Its opener fills both answers and removes it.
class AdvertisementPopup : public Component {
    COMPONENT(AdvertisementPopup, Component)

public:
    static constexpr int CoinReward = 1000;

    /// The coin shortage's popup under `parent`: a completed ad adds the coins, closes it and runs `completed`; with
    /// no ad it closes. The shop answer opens the shop at its coins and closes it.
    static Ref<AdvertisementPopup> OfferCoins(Ref<Object> parent, const std::string& place,
                                              std::function<void()> completed);
    /// The too-few-diamonds popup under `parent`: its shop answer opens the shop at the diamonds, either answer
    /// closes it.
    static Ref<Object> OfferDiamonds(Ref<Object> parent);

    void HandleWatchAd() { OnPressedWatchAd.SafeInvoke(); }
    void HandleGoShop() { OnPressedGotoShop.SafeInvoke(); }
    void OnPressedExit();

    Event<> OnPressedWatchAd;
    Event<> OnPressedGotoShop;
    Ref<Label> aboutText;
    Ref<Label> coinAmount;
    Ref<Object> shopButton;
};
