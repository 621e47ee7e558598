#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Label;

enum class TopButtonType { None = 0, Coin = 1, Energy = 2, Star = 3, Diamond = 4 };

/// A balance on the top bar, which counts to each new value and leads to its section of the shop.
class TopButton : public Component {
    COMPONENT(TopButton, Component)

public:
    static constexpr float CountSeconds = 1;

    /// Shows the value at once, as a plain integer.
    void Init(int value);
    /// Counts from the number shown to the value, with the coin sound for a gain and the cash-out sound otherwise.
    void UpdateValue(int value);
    void OnPressedTopButton();

    TopButtonType type = TopButtonType::None;
    Ref<Label> topButtonText;
    Ref<Button> topButton;

private:
    void OnStart() override;

    Tween counting;
};
