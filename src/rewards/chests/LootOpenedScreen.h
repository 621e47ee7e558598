#pragma once

#include "engine/scene/Component.h"

/// The chest-opening screen, a fixed view of the notification popup.
class LootOpenedScreen : public Component {
    COMPONENT(LootOpenedScreen, Component)

public:
    /// The next collected chest hands control back through ClosedEvent instead of passing on. Cleared on disable.
    bool dontSkipNewMessage = false;
    Event<> ClosedEvent;
};
