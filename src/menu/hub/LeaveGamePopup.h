#pragma once

#include "engine/scene/Component.h"

/// Asks before the game is left from the hub, on a machine with a keyboard, where nothing else would leave it. Closing
/// the window still leaves at once.
class LeaveGamePopup : public Component {
    COMPONENT(LeaveGamePopup, Component)

public:
    /// Whether the hub offers it here.
    static bool IsOffered();

    void OnPressedQuit();
    void OnPressedStay() { SetActive(false); }
};
