#pragma once

#include <memory>

class Sprite;

/// The picture behind a car of a rarity (Common 0 to Legend 3): "Sprites/" and the rarity's name.
std::shared_ptr<Sprite> RarityBackdrop(int rarity);
