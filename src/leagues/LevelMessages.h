/*
 * Defines message types that carry their data in public fields; the constructors take it by value
 * and move it in, so a message holds its own strings.
 */
#pragma once

#include "leagues/RegimeData.h"
#include "menu/notifications/MessageEvent.h"

// The notifications of the trophy road.

struct RegimeTrophyUpdatedMessageEvent : MessageEvent {
    explicit RegimeTrophyUpdatedMessageEvent(RegimeProgressData step) : regimeProgressData(std::move(step)) {}

    RegimeProgressData regimeProgressData;

    MESSAGE_KIND
};

struct LevelUpMessage : MessageEvent {
    LevelUpMessage(std::string text, bool down) : levelMessage(std::move(text)), isLevelDown(down) {}

    std::string levelMessage;
    bool isLevelDown;

    MESSAGE_KIND
};

struct CarOpenedMessage : MessageEvent {
    // Being explicit keeps a plain string from turning into a message unasked;
    // BoosterOpenedMessage takes one too.
    explicit CarOpenedMessage(std::string id) : carId(std::move(id)) {}

    std::string carId;

    MESSAGE_KIND
};

struct BoosterOpenedMessage : MessageEvent {
    explicit BoosterOpenedMessage(std::string id) : boosterId(std::move(id)) {}

    std::string boosterId;

    MESSAGE_KIND
};
