#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Short of coins: watch an ad for some, or go to the shop. The opener says what each choice does.
class AdvertisementPopup : public Component {
    COMPONENT(AdvertisementPopup, Component)

public:
    void HandlePressedWatchAd();
    void HandlePressedGoToShop();
    void HandlePressedExit();

    std::function<void()> OnPressedWatchAd;
    std::function<void()> OnPressedGotoShop;
};
