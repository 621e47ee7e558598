/*
 * Lays out a label's text: Measure turns it into glyphs with their widths, Break groups them into
 * lines, and Shape picks a scale and places the glyphs. Measuring and breaking work at full size;
 * the scale is multiplied in when the glyphs are copied into the block. The lines are spans into
 * Shape's `measured` vector, which must neither grow nor go away while they are in use.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Font.h"

#include <span>

namespace {

/// The gap between two lines, as a share of the font size.
constexpr float Leading = 0.2f;
constexpr float ShrinkStep = 0.95f;
/// Wrapped text shrinks this far to keep a word whole, and this far in all.
constexpr float SmallestForWholeWords = 0.6f;
constexpr float SmallestWrapped = 0.2f;
/// A rectangle fitted to its text must not wrap or shrink that text through rounding.
constexpr float Tolerance = 0.05f;

struct Line {
    std::span<PlacedGlyph> glyphs;
    float width = 0;
    float height = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

std::vector<PlacedGlyph> Measure(std::string_view text, const TextSettings& settings)
{
    const auto styled = RichText::Parse(text, settings.style, settings.richText, settings.capitals);
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(styled.size());
    for (size_t i = 0; i < styled.size(); ++i) {
        const auto& [character, style] = styled[i];
        const bool isLast = i + 1 == styled.size();
        // A share of the font size until it is multiplied below: a letterSpacing of 0.1 at size 40
        // adds 4. The last character gets none, as it would push centred text off the middle.
        const float advance = Font::Advance(character, isLast ? ' ' : styled[i + 1].character) +
                              (style.bold ? Font::BoldGain : 0) + (isLast ? 0 : settings.letterSpacing);
        glyphs.push_back({character, style, {}, character == '\n' ? 0 : advance * style.size});
    }
    return glyphs;
}

Line MakeLine(std::span<PlacedGlyph> glyphs, float emptyHeight)
{
    // A blank line has no glyph to take its height from and would collapse without `emptyHeight`.
    Line line{glyphs, 0, glyphs.empty() ? emptyHeight : 0};
    for (const PlacedGlyph& glyph : glyphs) {
        line.width += glyph.advance;
        line.height = std::max(line.height, glyph.style.size);
    }
    return line;
}

float GapAfter(const Line& line, const TextSettings& settings)
{
    // Makes the step from line to line height * 1.2 * lineSpacing. At height 50 the gap is 10 for
    // a spacing of 1, and -20 for 0.5, where lines overlap.
    return line.height * ((1 + Leading) * settings.lineSpacing - 1);
}

/// `width` 0 breaks only where the text says so.
Paragraphs Break(std::span<PlacedGlyph> glyphs, float width, const TextSettings& settings)
{
    Paragraphs result;
    // `start` may equal the size, so empty text yields one empty line, and text that ends in a
    // line break gets an empty last line.
    for (size_t start = 0; start <= glyphs.size();) {
        size_t end = start;
        size_t lastSpace = start;
        bool overflows = false;
        for (float used = 0; end < glyphs.size() && glyphs[end].character != '\n'; ++end) {
            used += glyphs[end].advance;
            // A space may hang over the edge. Any other glyph past the width ends the line unless
            // it is the line's first, so the loop moves on even when one glyph is wider than the
            // room.
            if (glyphs[end].character == ' ')
                lastSpace = end;
            else if ((overflows = width > 0 && used > width + Tolerance && end > start))
                break;
        }
        const bool splitsWord = overflows && lastSpace == start;
        if (overflows && !splitsWord)
            end = lastSpace;
        if (!result.lines.empty())
            result.size.y += GapAfter(result.lines.back(), settings);
        const Line& line = result.lines.emplace_back(MakeLine(glyphs.subspan(start, end - start), settings.style.size));
        result.size = {std::max(result.size.x, line.width), result.size.y + line.height};
        result.splitsWord |= splitsWord;
        // Skips the space or line break that ended the line; a split word has nothing to skip. If
        // "go home" overflows at the 'm', `end` goes back to 2 and the next line starts at 3.
        start = splitsWord ? end : end + 1;
    }
    return result;
}

float ScaleToFit(Vec2 size, Vec2 room)
{
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (room[axis] > 0 && size[axis] > room[axis] + Tolerance)
            scale = std::min(scale, room[axis] / size[axis]);
    return scale;
}

} // namespace

TextBlock TextBlock::Shape(std::string_view text, const TextSettings& settings)
{
    std::vector<PlacedGlyph> measured = Measure(text, settings);
    const float width = settings.wrap ? settings.room.x : 0;
    TextBlock block;
    Paragraphs broken = Break(measured, width, settings);
    if (settings.shrink) {
        // A split word alone drives at most ten steps, to just under 0.6; only text too big for
        // the room goes on from there.
        while (width > 0 && block.scale > SmallestWrapped &&
               (ScaleToFit(broken.size * block.scale, settings.room) < 1 ||
                (broken.splitsWord && block.scale > SmallestForWholeWords))) {
            block.scale *= ShrinkStep;
            // The glyphs keep their full-size widths, so the room grows instead: 200 wide at scale
            // 0.5 breaks at 400.
            broken = Break(measured, width / block.scale, settings);
        }
        // Does all the shrinking when nothing wraps; after the loop it takes up what is left,
        // without breaking the lines again.
        block.scale *= ScaleToFit(broken.size * block.scale, settings.room);
    }

    block.size = broken.size * block.scale;
    float top = 0;
    for (const Line& line : broken.lines) {
        Vec2 pen{(broken.size.x - line.width) * settings.justify, top - line.height * (1 + Font::CapHeight()) / 2};
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.origin = pen * block.scale;
            // The pen moves in unscaled units, so it must take the advance before that is scaled.
            pen.x += glyph.advance;
            glyph.advance *= block.scale;
            glyph.style.size *= block.scale;
            block.glyphs.push_back(glyph);
        }
        top -= line.height + GapAfter(line, settings);
    }
    return block;
}
