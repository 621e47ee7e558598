#pragma once

#include "core/util/SeriazablePair.h"

#include <optional>
#include <string>
#include <vector>

/// One racer of a live event's standings: the player, or one of the nine rivals whose points come on timers.
struct EventRacerData {
    std::string playerId;
    std::string playerName;
    std::string playerFlag;
    int playerTrophy = 0;
    int score = 0;
    bool isPlayer = false;
    /// The player's entry: event races started. Rivals keep 0.
    int raceCount = 0;
    /// A rival's row of the timing settings' `timeMultiplier`.
    int hardnessIndex = 0;
    /// A rival's next point, as date-time text; none in a new profile.
    std::optional<std::string> lastScoreUpdate;
    RECORD(EventRacerData, playerId, playerName, playerFlag, playerTrophy, score, isPlayer, raceCount, hardnessIndex,
           lastScoreUpdate)
};

/// The player's state in one live event, stored whole under "EventDataProfile" and the event's id.
struct EventProfileData {
    std::string eventId;
    bool isJoined = false;
    /// Announced by the menu, or seen in the events tab, or joined.
    bool isShowedStartedPopup = false;
    std::optional<std::string> startTime;
    std::optional<std::string> endTime;
    /// Points won in races that the standings have not counted yet.
    int gainedScoreFromRace = 0;
    std::optional<EventRacerData> playerEventRacerData;
    std::vector<EventRacerData> eventRacerDatas;
    RECORD(EventProfileData, eventId, isJoined, isShowedStartedPopup, startTime, endTime, gainedScoreFromRace,
           playerEventRacerData, eventRacerDatas)
};

/// An opponent of an event race, as it is kept between two attempts at qualifying.
struct EventRaceProfileData {
    std::string racerId;
    std::string racerCarId;
    /// Never written.
    std::optional<std::string> opponentId;
    std::string opponentFlag;
    int opponentTrophy = 0;
    std::string opponentName;
    int pollPosition = 0;
    int racerCarLevel = 0;
    std::string racerCarSkinId;
    int racerCarSkinIndex = 0;
    /// Booster ids, each with its level.
    PairList<std::string, int> booosterPairs;
    RECORD(EventRaceProfileData, racerId, racerCarId, opponentId, opponentFlag, opponentTrophy, opponentName,
           pollPosition, racerCarLevel, racerCarSkinId, racerCarSkinIndex, booosterPairs)
};
