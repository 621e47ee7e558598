#include "engine/ui/draw/TextPainting.h"

#include "engine/ui/draw/Painter.h"

namespace {

/// Larger letters are enlarged from this many pixels.
constexpr float LargestGlyph = 400;
/// Below this many pixels a letter is placed to a quarter of a pixel, or the gaps would look uneven.
constexpr float FinelyPlacedSize = 36;
// Shares of the font size.
constexpr float RuleThickness = 0.08f;
constexpr float StrikeHeight = 0.3f;
constexpr float UnderlineHeight = -0.16f;

int Quarters(float pixels)
{
    return int(pixels * Font::SubPixels + 0.5f);
}

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vec2 origin, float outline, const Ink& ink)
{
    const float wanted = glyph.style.size * painter.Density();
    const float pixels = Math::Clamp(wanted, 1, LargestGlyph);
    const float density = pixels / glyph.style.size;
    GlyphKey key{glyph.character,  Quarters(pixels),   Quarters(outline * density), 0,
                 glyph.style.bold, glyph.style.slanted};

    // A slanted letter leans about its middle, so that the text stays centred.
    if (key.slanted)
        origin.x -= Font::Slant * Font::CapHeight() * glyph.style.size / 2;
    Vec2 placed = painter.Snap(origin);
    if (painter.IsPixelExact() && pixels < FinelyPlacedSize) {
        key.offset = int(std::round((origin.x - placed.x) * density * Font::SubPixels));
        if (key.offset < 0) {
            key.offset += Font::SubPixels;
            placed.x -= 1 / density;
        }
    }
    const AtlasGlyph& picture = painter.Pictures().Glyph(key);
    const Vec2 corner = placed + picture.offset / density;
    if (picture.region.page)
        painter.Quad({corner, corner + picture.region.size / density}, picture.region, ink);
}

void PaintRule(Painter& painter, const PlacedGlyph& glyph, Vec2 origin, float height, float outline, const Ink& ink)
{
    const Vec2 corner = origin + Vec2{0, (height - RuleThickness / 2) * glyph.style.size};
    const Vec2 size{glyph.advance, RuleThickness * glyph.style.size};
    painter.Fill({corner - outline, corner + size + outline}, ink);
}

/// The shadows, the outlines or the faces of all the letters.
template <class InkOf>
void PaintLayer(Painter& painter, const TextBlock& block, Vec2 topLeft, float outline, InkOf inkOf)
{
    for (const PlacedGlyph& glyph : block.glyphs) {
        const Vec2 origin = topLeft + glyph.origin;
        const Ink ink = inkOf(glyph, origin);
        if (glyph.character != ' ' && glyph.style.size > 0)
            PaintGlyph(painter, glyph, origin, outline, ink);
        if (glyph.style.struck)
            PaintRule(painter, glyph, origin, StrikeHeight, outline, ink);
        if (glyph.style.underlined)
            PaintRule(painter, glyph, origin, UnderlineHeight, outline, ink);
    }
}

} // namespace

void PaintText(Painter& painter, const TextBlock& block, Rect rect, const TextLook& look)
{
    const Vec2 topLeft{rect.min.x, rect.max.y};
    const float outline = look.outline * block.scale;
    const auto opacity = [&](const PlacedGlyph& glyph) {
        return look.color.a * (glyph.style.color ? glyph.style.color->a : 1);
    };
    // What lies under a letter shows through it as it fades, so it fades faster.
    const auto under = [&](Color color) {
        return [&, color](const PlacedGlyph& glyph, Vec2) {
            return Ink{color.WithAlpha(color.a * opacity(glyph) * opacity(glyph))};
        };
    };

    if (look.shadow != 0)
        PaintLayer(painter, block, topLeft - Vec2{0, look.shadow * block.scale}, outline, under(look.shadowColor));
    if (outline > 0)
        PaintLayer(painter, block, topLeft, outline, under(look.outlineColor));
    PaintLayer(painter, block, topLeft, 0, [&](const PlacedGlyph& glyph, Vec2 origin) {
        return Ink{glyph.style.color.value_or(look.color).WithAlpha(opacity(glyph)), look.gradient,
                   origin.y + Font::CapHeight() * glyph.style.size, origin.y};
    });
}
