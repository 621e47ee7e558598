/*
 * Shapes text into a block, paints it in its rectangle and, if asked, fits that rectangle to it.
 * Shaping is cached by the text and settings, so setters need not discard the block. Fitting works
 * by width: FitChanged goes through the enabled labels that fit and refits those whose width is
 * not the one last fitted, which text and font size changes force by clearing it.
 */
#include "engine/ui/Label.h"

#include "engine/base/Text.h"
#include "engine/ui/draw/TextPainting.h"

REFLECT(Label, FIELDS(text, fontSize, align, wrap, shrink, fit, richText, capitals, slant, strikeThrough, letterSpacing,
                      lineSpacing, outline, shadow, outlineColor, shadowColor))

struct Label::Cache {
    std::string text;
    TextSettings settings;
    TextBlock block;
};

namespace {

std::vector<Label*> fittingLabels;

bool FitsWidth(ContentFit fit)
{
    return fit == ContentFit::Width || fit == ContentFit::Both;
}

bool FitsHeight(ContentFit fit)
{
    return fit == ContentFit::Height || fit == ContentFit::Both;
}

} // namespace

void FitRect(RectLayout& rect, ContentFit fit, Vec2 needed)
{
    constexpr float Tolerance = 0.01f;
    // Only the fitted axes change: fitting the width of a 100 by 20 rectangle to a needed 120 by
    // 30 gives a growth of (20, 0).
    const Vec2 growth = (needed - rect.Size()) * Vec2{FitsWidth(fit), FitsHeight(fit)};
    // Differences too small to see are left alone, so that rounding does not resize it again and
    // again.
    if (glm::length(growth) > Tolerance)
        rect.SetSizeDelta(rect.SizeDelta() + growth);
}

Label::Label()
{
    raycastTarget = false;
}

Label::~Label() = default;

void Label::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    // An empty value differs from every width, so the next FitChanged fits this label.
    fittedWidth.reset();
}

std::string Label::PlainText() const
{
    // Parsed as for drawing, so tags are dropped and capitals applied just as they are seen.
    std::u32string plain;
    for (const StyledCharacter& styled : RichText::Parse(text, {}, richText, capitals))
        plain += styled.character;
    return Text::Encode(plain);
}

void Label::SetFontSize(float value)
{
    fontSize = value;
    fittedWidth.reset();
}

Vec2 Label::PreferredSize() const
{
    // A width that is to follow the text must not limit it, so 0 is passed. A fixed width does
    // limit it, and decides the height.
    TextSettings settings = Settings({FitsWidth(fit) ? 0 : Layout().Size().x, 0});
    // The size is wanted at the full font size, not at one shrunk to the present rectangle.
    settings.shrink = false;
    // Gives back the room for the outline at both sides that Settings took away.
    return TextBlock::Shape(text, settings).size + Vec2{2 * outline, 0};
}

Rect Label::TextRect() const
{
    const Rect area = Insets{outline, 0, outline, 0}.Shrink(Layout().LocalRect());
    const Vec2 size = Block().size;
    // The spare room is shared out by the alignment: with 40 to spare across, a share of 0.5
    // starts the text 20 in.
    const Vec2 corner = area.min + (area.Size() - size) * align.share;
    return {corner, corner + size};
}

void Label::FitToText()
{
    if (fit != ContentFit::None)
        FitRect(Layout(), fit, PreferredSize());
    // Read after the fit, so that the label's own resizing does not count as a change. Labels that
    // do not fit only note their width.
    fittedWidth = Layout().Size().x;
}

void Label::FitChanged()
{
    for (Label* label : fittingLabels)
        if (label->fittedWidth != label->Layout().Size().x)
            label->FitToText();
}

void Label::Paint(Painter& painter)
{
    if (!text.empty())
        PaintText(painter, Block(), TextRect(), {GetColor(), gradient, outline, outlineColor, shadow, shadowColor});
}

void Label::OnEnable()
{
    if (fit != ContentFit::None)
        fittingLabels.push_back(this);
}

void Label::OnDisable()
{
    // Removes the raw pointer before FitChanged could follow it; a label that was never listed is
    // no problem.
    std::erase(fittingLabels, this);
}

TextSettings Label::Settings(Vec2 room) const
{
    return {.style = {.size = fontSize, .slanted = slant, .struck = strikeThrough},
            .room = glm::max(room - Vec2{2 * outline, 0}, Vec2{0}),
            .justify = align.share.x,
            .letterSpacing = letterSpacing,
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .shrink = shrink,
            .richText = richText,
            .capitals = capitals};
}

const TextBlock& Label::Block() const
{
    const TextSettings settings = Settings(Layout().Size());
    // The rectangle's size is part of the settings, so a resized label is shaped anew as well. The
    // reference returned lasts only until the next reshaping.
    if (!cache || cache->text != text || cache->settings != settings)
        cache.reset(new Cache{text, settings, TextBlock::Shape(text, settings)});
    return cache->block;
}
