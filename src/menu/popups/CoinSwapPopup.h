#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;

/// Exchanges coins for diamonds, one diamond a press.
class CoinSwapPopup : public Component {
    COMPONENT(CoinSwapPopup, Component)

public:
    /// The kit's own green and red, over the button's grey face.
    static constexpr Color CanSwapColor{0.24f, 0.86f, 0.52f, 1};
    static constexpr Color CannotSwapColor{1, 0.35f, 0.37f, 1};

    /// Green when a press can exchange, red otherwise.
    void EvaluateSwapButton();
    void OnPressedSwapButton();
    void OnPressedShopButton();
    void OnPressedCloseButton();

    Ref<Image> swapButton;

private:
    void OnEnable() override;
};
