#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Label;

// The popups that say what is missing. Each only reports its two buttons; whoever opened it decides what follows,
// taking it away included.

/// Cards of a car are missing.
class NeedCardPopup : public Component {
    COMPONENT(NeedCardPopup, Component)

public:
    void HandlePressedGoToShop();
    void HandlePressedExit();

    Action OnPressedGotoShop;
    Action OnPressedExit;
    /// Filled by the opener.
    Ref<Label> _descriptionText;
};

class NeedDiamondPopup : public Component {
    COMPONENT(NeedDiamondPopup, Component)

public:
    void HandlePressedGoToShop();
    void HandlePressedExit();

    Action OnPressedGotoShop;
    Action OnPressedExit;
};

/// A booster needs more cards.
class AdditionalBoosterCardPopUp : public Component {
    COMPONENT(AdditionalBoosterCardPopUp, Component)

public:
    void HandlePressedGoToShop();
    void HandlePressedExit();

    Action OnPressedGotoShop;
    Action OnPressedExit;
    /// The number of cards still needed, filled by the opener.
    Ref<Label> _cardCountText;
};
