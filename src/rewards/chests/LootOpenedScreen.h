#pragma once

#include "data/chests/LootData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The full-screen view of the notification popup on which a chest is opened, its cards revealed and collected.
class LootOpenedScreen : public Component {
    COMPONENT(LootOpenedScreen, Component)

public:
    /// Binds the chest that the next showing opens.
    void SetLootOpenedScreen(const LootData& chest);

    /// Raised once by the collect while `dontSkipNewMessage` is set, then emptied.
    Event<> ClosedEvent;
    /// The collect closes the popup and raises `ClosedEvent` instead of moving on to the next notification. Cleared
    /// whenever the screen hides.
    bool dontSkipNewMessage = false;

    /// The chest on show.
    LootData lootData;

private:
    void OnDisable() override;
};
