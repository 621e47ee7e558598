#pragma once

#include "data/chests/LootData.h"
#include "menu/notifications/MessageEvent.h"

/// A chest waits for the opening screen.
struct LootOpenedMessage : MessageEvent {
    explicit LootOpenedMessage(LootData chest) : lootData(std::move(chest)) {}

    LootData lootData;

    MESSAGE_KIND
};
