#pragma once

#include "engine/scene/Component.h"

class Label;

/// Floats a short notice up the screen, in real time.
class NoAdsToolTip : public Component {
    COMPONENT(NoAdsToolTip, Component)

public:
    void SetMessage(const std::string& message);

    /// When the notice has floated away; its creator then removes the tooltip.
    Event<> OnPressedQuit;

private:
    /// Its parent is the hidden model that each notice copies.
    Ref<Label> messageText;
};
