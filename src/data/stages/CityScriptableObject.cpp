/*
 * Defines the records of a city and its info popup where the sprite and boss types, only
 * forward-declared in the header, are included.
 */
#include "data/stages/CityScriptableObject.h"

#include "data/content/BossScriptableObject.h"
#include "engine/render/Sprite.h"

DEFINE_RECORD(CityScriptableObject, cityId, cityName, unlockInfo, cityHeaderSprite, cityBossSprite, CityBoss,
              orderIndex, zorvathProgressScriptableObject, cityIcon, cityRoadParts, menuLightCondition)
DEFINE_RECORD(CityInfoScriptableObject, cityId, cityHeaderName, cityHeaderIcon, seriazablePairs)
