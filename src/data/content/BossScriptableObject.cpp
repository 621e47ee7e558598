/*
 * Defines the boss's record here, where the car, speech and sprite types that the header only
 * declares are included.
 */
#include "data/content/BossScriptableObject.h"

#include "data/cars/CarPreset.h"
#include "data/content/Speeches.h"
#include "engine/render/Sprite.h"

DEFINE_RECORD(BossScriptableObject, bossCar, bossDefaultBoosters, bossName, bossTrophy, bossSprite, headSprite,
              bossFlag, bossRaceDiamondAmount, bossInfoData, bossWinSpech, bossLoseSpech, message, useQueue)
