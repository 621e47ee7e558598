#include "data/cars/CarLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

DEFINE_RECORD(ColorPresetCar, color, spriteColor, carSpriteColor, colorName, reflectivity, metallic, cubeReflectivity)
DEFINE_RECORD(CarColor, carColorId, defaultUnlockState, colorPreset)
DEFINE_RECORD(CarSkin, skinId, isColorable, skinName, skinSprite, DiamondAmount, skin)
