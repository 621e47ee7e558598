#pragma once

#include "engine/scene/Component.h"

/// Tells the player that a newer version is out, with the way to the store.
class NewUpdateAvailablePopup : public Component {
    COMPONENT(NewUpdateAvailablePopup, Component)

public:
    /// Opens the game's store page; the popup stays.
    void OnPressedUpdateButton();
    void OnPressedCloseButton();
};
