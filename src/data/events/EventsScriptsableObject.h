#pragma once

#include "data/SplitRecord.h"
#include "data/events/EventData.h"
#include "engine/assets/Assets.h"

class Sprite;

/// The live events that ship with the game.
struct EventsScriptsableObject : Asset {
    using EventType = LiveEventType;

    std::vector<EventData> EventDatas;

    /// For authoring: logs the events in the form that the title data takes.
    void CreateJson() const;

    DECLARE_RECORD(EventsScriptsableObject)
};

/// The pictures that events name by key. An unknown key gives null.
struct EventsVisualizeScriptableObject : Asset {
    using Pictures = PairList<std::string, std::shared_ptr<Sprite>>;

    Pictures eventBackgroundSprites;
    Pictures raceTypeBackgroundSprites;
    Pictures eventIconSprites;
    Pictures eventBossSprites;
    Pictures eventTutorialIconSprites;
    Pictures eventRewardIconSprites;

    std::shared_ptr<Sprite> GetEventBackgroundSprite(const std::string& spriteKey) const;
    std::shared_ptr<Sprite> GetEventRaceTypeBackgroundSprite(const std::string& spriteKey) const;
    std::shared_ptr<Sprite> GetEventIconSprite(const std::string& spriteKey) const;
    std::shared_ptr<Sprite> GetEventBossSprite(const std::string& spriteKey) const;
    std::shared_ptr<Sprite> GetEventTutorialIconSprite(const std::string& spriteKey) const;
    std::shared_ptr<Sprite> GetEventRewardIconSprite(const std::string& spriteKey) const;

    DECLARE_RECORD(EventsVisualizeScriptableObject)
};
