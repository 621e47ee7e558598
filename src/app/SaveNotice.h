#pragma once

#include "engine/scene/Component.h"

class Label;

/// Tells the player, over whatever is on the screen, that the save file was damaged or cannot be written.
class SaveNotice : public Component {
    COMPONENT(SaveNotice, Component)

public:
    /// Replaces the notice that is showing.
    static void Show(const std::string& message);

private:
    Routine Linger();

    Ref<Label> messageText;
    float seconds = 8;
};
