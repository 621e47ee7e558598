#pragma once

#include "engine/render/Bitmap.h"

/// Everything that decides a glyph's picture. Lengths are quarters of a pixel.
struct GlyphKey {
    char32_t character = 0;
    int size = 0;
    int outline = 0;
    /// How far right of a whole pixel its origin lies.
    int offset = 0;
    bool bold = false;
    bool slanted = false;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphPicture {
    /// White; empty for a blank.
    Bitmap bitmap;
    /// From the glyph's origin on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
};

/// The game's typeface, with a fallback for the characters it lacks. Measures are shares of the font size.
namespace Font {

inline constexpr int SubPixels = 4;
/// What a slanted letter leans over for each unit of its height.
inline constexpr float Slant = 0.2f;
/// How much a bold letter grows.
inline constexpr float BoldGain = 0.03f;

float CapHeight();
/// Includes the kerning towards `next`.
float Advance(char32_t character, char32_t next);
GlyphPicture Rasterize(const GlyphKey& key);

} // namespace Font
