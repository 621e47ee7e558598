#pragma once

#include "engine/scene/Component.h"

class Label;

/// Why the game cannot start, said in the game's own popup in a window opened for it alone. Its one button quits.
class StartErrorPopup : public Component {
    COMPONENT(StartErrorPopup, Component)

public:
    /// Runs that window until the player quits it; false, having shown nothing, when no window can open.
    static bool ShowInWindow(const std::string& message, int width, int height, bool fullscreen);
    /// Puts the popup up in the running game.
    static Ref<StartErrorPopup> Show(const std::string& message);

    void OnPressedQuit();

private:
    Ref<Label> messageText;
};
