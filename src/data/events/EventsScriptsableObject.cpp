/*
 * Turns the picture keys of events into sprites and logs the shipped events as JSON. The sprite
 * getters all go through PictureOf and differ only in the list they search, so one key may stand
 * for different pictures in different lists.
 */
#include "data/events/EventsScriptsableObject.h"

#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

// The picture lists hold Sprite pointers, and the header only declares Sprite, so the records are
// defined here.
DEFINE_RECORD(EventsScriptsableObject, EventDatas)
DEFINE_RECORD(EventsVisualizeScriptableObject, eventBackgroundSprites, raceTypeBackgroundSprites, eventIconSprites,
              eventBossSprites, eventTutorialIconSprites, eventRewardIconSprites)

namespace {

using Pictures = EventsVisualizeScriptableObject::Pictures;

// Null means either that the key is missing or that its entry holds no sprite; a caller cannot
// tell which. The result shares ownership of the sprite with the list.
std::shared_ptr<Sprite> PictureOf(const Pictures& pictures, const std::string& key)
{
    const auto* pair = Lists::Find(pictures, key, &Pictures::value_type::key);
    return pair ? pair->value : nullptr;
}

} // namespace

void EventsScriptsableObject::CreateJson() const
{
    // Writes the list of events alone, without the asset around it.
    Log::Info("{}", Json::WriteItems(EventDatas));
}

std::shared_ptr<Sprite> EventsVisualizeScriptableObject::GetEventBackgroundSprite(const std::string& spriteKey) const
{
    return PictureOf(eventBackgroundSprites, spriteKey);
}

std::shared_ptr<Sprite>
EventsVisualizeScriptableObject::GetEventRaceTypeBackgroundSprite(const std::string& spriteKey) const
{
    return PictureOf(raceTypeBackgroundSprites, spriteKey);
}

std::shared_ptr<Sprite> EventsVisualizeScriptableObject::GetEventIconSprite(const std::string& spriteKey) const
{
    return PictureOf(eventIconSprites, spriteKey);
}

std::shared_ptr<Sprite> EventsVisualizeScriptableObject::GetEventBossSprite(const std::string& spriteKey) const
{
    return PictureOf(eventBossSprites, spriteKey);
}

std::shared_ptr<Sprite> EventsVisualizeScriptableObject::GetEventTutorialIconSprite(const std::string& spriteKey) const
{
    return PictureOf(eventTutorialIconSprites, spriteKey);
}

std::shared_ptr<Sprite> EventsVisualizeScriptableObject::GetEventRewardIconSprite(const std::string& spriteKey) const
{
    // EventDataReward has no field for a picture, so the caller has to supply the key itself.
    return PictureOf(eventRewardIconSprites, spriteKey);
}
