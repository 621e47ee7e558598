#pragma once

#include "engine/scene/Component.h"

/// The welcome gift of three instant boosters, shown over the race set-up on the first accept from level 3 on.
class InstantWelcomePopup : public Component {
    COMPONENT(InstantWelcomePopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/InstantWelcomePopup";
    static constexpr int Gift = 3;

    /// Grants the boosters, closes, and goes on with the race start where the set-up is shown.
    void OnPressedClaim();
};
