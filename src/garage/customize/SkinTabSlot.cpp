/*
 * Puts a skin's picture and name on its tab; the skin panel sets the lock, mark and place.
 */
#include "garage/customize/SkinTabSlot.h"

#include "data/cars/CarLooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(SkinTabSlot, FIELDS(skinImage, skinName), HANDLERS(HandlePressedSkinTabSlot))

void SkinTabSlot::Set(const CarSkin& carSkin)
{
    skinImage->SetSprite(carSkin.skinSprite);
    skinName->SetText(carSkin.skinName);
}
