#include "abilities/boosters/Booster.h"

#include "engine/render/Sprite.h"

REFLECT(Booster, FIELDS(abilityViewSprite, coolDownTime, durationAtPlayer, durationAtOpponent, abilityEffectDistance,
                        abilityEffectPower, healtDamage))
