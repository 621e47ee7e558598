#pragma once

#include "engine/scene/Component.h"

class Label;

/// Tells the player about trouble with the save file, over whatever is on screen and without taking input.
class SaveNotice : public Component {
    COMPONENT(SaveNotice, Component)

public:
    /// Replaces a notice that is still showing.
    static void Show(const std::string& message);

private:
    Routine RemoveLater();

    inline static Ref<Object> showing;

    Ref<Label> messageText;
    /// Real time.
    float seconds = 10;
};
