#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// Half of a lost race's entry fee back, for a rewarded advert. The offer is used up as soon as it shows.
class GetYourBetCoinPopup : public Component {
    COMPONENT(GetYourBetCoinPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/GetYourHalfBetCoin";
    /// Game seconds between the coins and the next notification.
    static constexpr float NextMessageDelay = 2;

    void SetGetHalfOfBetCoinAmountMessageBox(int coins);
    void OnPressedGetCoinButton();
    /// The close button: the next notification.
    void SetNextMessage();

    int coinAmount = 0;
    Ref<Label> coinText;
    Ref<Button> getButton;
    /// Where the won coins are shown to land.
    Ref<Object> coinBurst;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdCompleted();

    bool passedOn = false;
};
