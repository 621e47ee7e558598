#pragma once

#include "data/events/EventData.h"
#include "menu/notifications/MessageEvent.h"

// The notifications of live events and the daily tournament.

struct TournamentRankMessageData;

struct ShowTournamentPopupMessageEvent : MessageEvent {
    bool closeClaimButton = false;

    MESSAGE_KIND
};

/// The player's place on the tournament's board changed.
struct TournamentRankUpdatedMessageEvent : MessageEvent {
    std::shared_ptr<const TournamentRankMessageData> tournamentRankMessageData;

    MESSAGE_KIND
};

/// Opens the event's tab at its slot.
struct EventScoreMessageEvent : MessageEvent {
    EventData eventData;

    MESSAGE_KIND
};

/// A live event that the player may join.
struct NewEventStartedMessageEvent : MessageEvent {
    EventData eventData;

    MESSAGE_KIND
};
