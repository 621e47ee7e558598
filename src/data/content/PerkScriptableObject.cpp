/*
 * Defines the perk's record where Perk and Sprite are included.
 */
#include "data/content/PerkScriptableObject.h"

#include "abilities/perks/Perk.h"
#include "engine/render/Sprite.h"

DEFINE_RECORD(PerkScriptableObject, perkId, perkName, perkSprite, perkDescription, perkGameObject)
