/*
 * Fills a surface in layers: a named surface replaces everything, then the element's own
 * attributes override what they give, and the rest stays as it was.
 */
#include "engine/model/Surface.h"

#include "engine/model/ModelElement.h"

void Surface::Read(ModelElement& element)
{
    if (const auto name = element.Take("surface"))
        *this = element.NamedSurface(*name);
    if (const auto own = element.TakeColor("color")) {
        // A single colour replaces a gradient taken over from before; the element's own `topColor`
        // is read afterwards and survives.
        color = *own;
        topColor.reset();
    }
    if (const auto top = element.TakeColor("topColor"))
        topColor = top;
    if (element.Has("tint")) {
        const float tint = element.Number("tint");
        color = color * Color{tint, tint, tint, 1};
        if (topColor)
            topColor = *topColor * Color{tint, tint, tint, 1};
    }
    paint = element.Number("paint", paint);
    gloss = element.Number("gloss", gloss);
    glow = element.Number("glow", glow);
    nightGlow = element.Number("nightGlow", nightGlow);
    tile = element.Number("tile", tile);
    twoSided = element.Flag("twoSided", twoSided);
    if (auto path = element.Take("material"))
        material = std::move(*path);
}
