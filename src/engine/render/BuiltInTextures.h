#pragma once

#include "engine/base/Math.h"
#include "engine/render/EffectLook.h"

class Texture;

/// Textures that are worked out rather than drawn. Making one changes the texture bound to unit 0.
namespace BuiltInTextures {

/// It tiles. Red is the grain of asphalt, green is cloud, blue is that cloud's lit side, and alpha is blotches.
const Texture& Noise();

/// Every EffectLook, side by side.
const Texture& Effects();
Rect CellOf(EffectLook look);

/// Begins to work out the pixels of both on other threads, which takes tens of milliseconds, so that the first warm-up
/// that needs them finds them ready. Needs no GL.
void PaintAhead();

} // namespace BuiltInTextures
