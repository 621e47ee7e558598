#pragma once

#include "data/SplitRecord.h"
#include "engine/scene/Template.h"

class Perk;
class Sprite;

/// One perk. Its numbers are those of its template.
struct PerkScriptableObject : Asset {
    std::string perkId;
    std::string perkName;
    std::shared_ptr<Sprite> perkSprite;
    std::string perkDescription;
    Prefab<Perk> perkGameObject;

    DECLARE_RECORD(PerkScriptableObject)
};
