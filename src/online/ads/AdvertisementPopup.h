#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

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
    /// no ad it closes. The shop answer stays hidden while the menu has no shop.
    static Ref<AdvertisementPopup> OfferCoins(Ref<Object> parent, const std::string& place,
                                              std::function<void()> completed);

    void HandleWatchAd() { OnPressedWatchAd.SafeInvoke(); }
    void HandleGoShop() { OnPressedGotoShop.SafeInvoke(); }
    void OnPressedExit();

    Event<> OnPressedWatchAd;
    Event<> OnPressedGotoShop;
    Ref<Label> aboutText;
    Ref<Label> coinAmount;
    Ref<Object> shopButton;
};
