#pragma once

#include "core/util/SeriazablePair.h"
#include "data/SplitRecord.h"
#include "data/stages/LightCondition.h"
#include "engine/scene/Template.h"

class Sprite;
struct BossScriptableObject;

/// Marks the progression that a city belongs to.
struct ZorvathProgressScriptableObject : Asset {
    RECORD(ZorvathProgressScriptableObject)
};

struct CityScriptableObject : Asset {
    std::string cityId;
    std::string cityName;
    /// Shown while the city is locked.
    std::string unlockInfo;
    std::shared_ptr<Sprite> cityHeaderSprite;
    std::shared_ptr<Sprite> cityBossSprite;
    std::shared_ptr<BossScriptableObject> CityBoss;
    int orderIndex = 0;
    std::shared_ptr<ZorvathProgressScriptableObject> zorvathProgressScriptableObject;
    std::shared_ptr<Sprite> cityIcon;
    /// The first is an ordinary part, 100 metres long.
    std::vector<Prefab<>> cityRoadParts;
    /// The hub's light while this city is shown.
    LightCondition menuLightCondition = LightCondition::Sunrise;

    DECLARE_RECORD(CityScriptableObject)
};

/// A city's info popup.
struct CityInfoScriptableObject : Asset {
    std::string cityId;
    std::string cityHeaderName;
    std::shared_ptr<Sprite> cityHeaderIcon;
    /// One line each, as icon and text.
    PairList<std::shared_ptr<Sprite>, std::string> seriazablePairs;

    DECLARE_RECORD(CityInfoScriptableObject)
};
