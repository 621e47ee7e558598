#pragma once

#include "core/profile/EndGameRewardData.h"
#include "menu/notifications/MessageEvent.h"

struct LeagueData;

// The notifications that the profile queues when something is put aside for the menu to show.

struct CoinMessage : MessageEvent, ICollectableMessages {
    explicit CoinMessage(int coins) : coinAmount(coins) {}

    int coinAmount;

    MESSAGE_KIND
};

struct StarMessage : MessageEvent, ICollectableMessages {
    explicit StarMessage(int stars) : starMessage(stars) {}

    /// The number of stars.
    int starMessage;

    MESSAGE_KIND
};

struct RaceCompletedMessageEvent : MessageEvent {
    explicit RaceCompletedMessageEvent(int races) : raceCount(races) {}

    int raceCount;

    MESSAGE_KIND
};

struct LevelXpMessage : MessageEvent {
    LevelXpMessage(std::string regimeId, int xp) : trophyPair{std::move(regimeId), xp} {}

    /// Puts the next trophy notification at the front of the queue.
    inline static bool adFirst = false;

    SeriazablePair<std::string, int> trophyPair;

    MESSAGE_KIND
};

struct EndGameRewardMessageEvent : MessageEvent {
    explicit EndGameRewardMessageEvent(EndGameRewardData rewards) : endGameRewardData(std::move(rewards)) {}

    EndGameRewardData endGameRewardData;

    MESSAGE_KIND
};

struct GetHalfOfBetCoinAmountMessage : MessageEvent {
    explicit GetHalfOfBetCoinAmountMessage(int coins) : coinAmount(coins) {}

    int coinAmount;

    MESSAGE_KIND
};

struct BossRaceInviteMessageEvent : MessageEvent {
    explicit BossRaceInviteMessageEvent(std::shared_ptr<LeagueData> league) : targetLeague(std::move(league)) {}

    /// How many times in a row an invitation has given way to other notifications.
    inline static int looped = 0;

    std::shared_ptr<LeagueData> targetLeague;

    MESSAGE_KIND
};
