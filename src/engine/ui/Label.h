#pragma once

#include "engine/ui/Graphic.h"

struct TextBlock;
struct TextSettings;

/// The sides of a rectangle that follow its content.
enum class ContentFit { None, Width, Height, Both };

/// Gives those sides of the rectangle the needed length.
void FitRect(RectLayout& rect, ContentFit fit, Vec2 needed);

/// UTF-8 text, with the tags <b>, <i>, <s>, <u>, <br>, <size=40|150%|+4> and <color=red|#RRGGBB>. Any other tag shows
/// as it is written. A side of the rectangle that is 0 sets no limit.
class Label : public Graphic {
    COMPONENT(Label, Graphic)
public:
    Label();
    ~Label() override;

    /// Exactly as it was set.
    const std::string& Text() const { return text; }
    /// Cheap: nothing is measured until it is drawn or asked for.
    void SetText(std::string_view value);
    /// As it reads on the screen: no tags, and in capitals if it is drawn so.
    std::string PlainText() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    /// What the text needs at its full font size, wrapped to the present width if it wraps.
    Vec2 PreferredSize() const;
    /// Where the text stands in the object's space, after wrapping and shrinking.
    Rect TextRect() const;
    /// Applies `fit` now rather than before the next drawing.
    void FitToText();
    /// For the frame loop: does so for the shown labels whose text or width has changed.
    static void FitChanged();

    void Paint(Painter& painter) override;

    Alignment align;
    bool wrap = false;
    /// Text that does not fit is made smaller.
    bool shrink = true;
    ContentFit fit = ContentFit::None;
    /// Turn it off for text that a player typed.
    bool richText = true;
    bool capitals = false;
    bool slant = false;
    bool strikeThrough = false;
    /// Extra room after each letter, in shares of the font size.
    float letterSpacing = 0;
    float lineSpacing = 1;
    /// The width of the outline and the drop of the shadow, at the full font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0.04f, 0.06f, 0.13f, 1};
    Color shadowColor{0.02f, 0.03f, 0.08f, 0.6f};

private:
    struct Cache;

    void OnEnable() override;
    void OnDisable() override;
    TextSettings Settings(Vec2 room) const;
    const TextBlock& Block() const;

    std::string text;
    float fontSize = 36;
    /// The width at which `fit` was last applied to this text.
    std::optional<float> fittedWidth;
    mutable std::unique_ptr<Cache> cache;
};
