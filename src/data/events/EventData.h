/*
 * Describes a live event as plain nested data: an EventData carries its texts, its times, its
 * look, its tutorial steps and its rewards. Nothing is checked or looked up here. Pictures are
 * named by key and turned into sprites by EventsVisualizeScriptableObject. Each struct's RECORD
 * names all of its fields, so a new field needs adding there too.
 */
#pragma once

#include "core/util/SeriazablePair.h"
#include "data/cars/CarEnums.h"
#include "data/chests/ChestType.h"

enum class LiveEventType { Fomo, ShortTerm };

enum class RaceEventType {
    NormalLeague,
    BossLeague,
    RampQuest,
    HurryToWin,
    LastFuel,
    RaceTypeEvent,
    DriftTypeEvent,
    OffroadTypeEvent,
    StreetTypeEvent
};

/// The ids are keys of EventsVisualizeScriptableObject's lists; the colours have no "#".
struct EventVisualizeData {
    std::string _eventBackgroundSpriteID;
    std::string _raceTypeBackgroundSpriteID;
    std::string _eventIconSpriteID;
    std::string _eventBossSpriteID;
    std::string _popUpGradientTopHex;
    std::string _popUpGradientBottomHex;
    RECORD(EventVisualizeData, _eventBackgroundSpriteID, _raceTypeBackgroundSpriteID, _eventIconSpriteID,
           _eventBossSpriteID, _popUpGradientTopHex, _popUpGradientBottomHex)
};

struct EventTutorialStepData {
    // Belongs to the tutorial icons, which are a separate list from the event icons.
    std::string _stepIconSpriteID;
    std::string _stepDescription;
    RECORD(EventTutorialStepData, _stepIconSpriteID, _stepDescription)
};

/// The prize of one place.
struct EventDataReward {
    PairList<ChestType, int> chestReward;
    // Keyed by a type of car and not by a car's id, so the prize alone does not say which car gets
    // the cards.
    PairList<CarType, int> carCardRewards;
    PairList<int, int> boosterCardRewards;
    PairList<int, int> consumableBoosterCount;
    int diamondAmount = 0;
    int coinAmount = 0;
    int perfectLaunchCount = 0;
    int instantBoosterCount = 0;
    RECORD(EventDataReward, chestReward, carCardRewards, boosterCardRewards, consumableBoosterCount, diamondAmount,
           coinAmount, perfectLaunchCount, instantBoosterCount)
};

/// One live event.
struct EventData {
    std::string _eventName;
    int _eventReachLevel = 0;
    LiveEventType _eventType = LiveEventType::Fomo;
    RaceEventType _raceEventType = RaceEventType::NormalLeague;
    std::string _eventId;
    std::string _eventThemeName;
    std::string _eventPopupDescription;
    // A list, while the text for losing is a single string.
    std::vector<std::string> _eventWinnedDescription;
    std::string _eventLoseDescription;
    std::string _eventLeaderboardName;
    // Both times are plain text here, so whoever compares them has to parse them first.
    std::string _eventStartTime;
    std::string _eventFinishTime;
    // Text as well, although it stands for a factor.
    std::string _eventXPMultiplier;
    // JSON inside a string, which this struct carries unparsed.
    std::string _customEventDataJson;
    EventVisualizeData _visualizeData;
    std::vector<EventTutorialStepData> _tutorialSteps;
    // An entry does not hold its own place number, so only its position in the list can tell the
    // places apart. Keep the order when editing.
    std::vector<EventDataReward> _eventRewardData;

    RECORD(EventData, _eventName, _eventReachLevel, _eventType, _raceEventType, _eventId, _eventThemeName,
           _eventPopupDescription, _eventWinnedDescription, _eventLoseDescription, _eventLeaderboardName,
           _eventStartTime, _eventFinishTime, _eventXPMultiplier, _customEventDataJson, _visualizeData, _tutorialSteps,
           _eventRewardData)
};
