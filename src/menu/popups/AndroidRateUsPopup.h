#pragma once

#include "engine/scene/Component.h"

/// Asks the player to rate the game in the store.
class AndroidRateUsPopup : public Component {
    COMPONENT(AndroidRateUsPopup, Component)

public:
    void OnPressedLaterRate();
    /// Keeps that the game is rated before the store page opens, so the request never comes back.
    void OnPressedRateUsPopup();
};
