/*
 * Defines the record of a speech line where Sprite is included.
 */
#include "data/content/Speeches.h"

#include "engine/render/Sprite.h"

DEFINE_RECORD(SpechData, speech, spechSprite, timeToWait, spechDirection)
