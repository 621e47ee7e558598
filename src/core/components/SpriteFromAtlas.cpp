/*
 * Loads the sprite at start by folder and name, so "cars" and "red" load "cars/red"; its object
 * needs an Image.
 */
#include "core/components/SpriteFromAtlas.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

REFLECT(SpriteFromAtlas, FIELDS(atlas, spriteName))

void SpriteFromAtlas::OnStart()
{
    GetComponent<Image>()->SetSprite(Assets::Load<Sprite>(atlas + "/" + spriteName));
}
