/*
 * Offers one call that paints shaped text in up to three layers: shadow, outline and face.
 */
#pragma once

#include "engine/ui/text/TextBlock.h"

class Painter;

struct TextLook {
    Color color;
    Color gradient;
    float outline = 0;
    Color outlineColor;
    float shadow = 0;
    Color shadowColor;
};

/// `rect` is where the block stands.
void PaintText(Painter& painter, const TextBlock& block, Rect rect, const TextLook& look);
