#pragma once

#include "engine/scene/Component.h"

class Image;

/// Exchanges coins for diamonds, one diamond a press.
class CoinSwapPopup : public Component {
    COMPONENT(CoinSwapPopup, Component)

public:
    /// Green when a press can exchange, red otherwise.
    void EvaluateSwapButton();
    void OnPressedSwapButton();
    void OnPressedShopButton();
    void OnPressedCloseButton();

    Ref<Image> swapButton;

private:
    void OnEnable() override;
};
