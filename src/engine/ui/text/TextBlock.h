#pragma once

#include "engine/base/Math.h"
#include "engine/ui/text/RichText.h"

/// Everything but the text itself that decides where its letters go.
struct TextSettings {
    TextStyle style;
    /// A side that is 0 sets no limit.
    Vec2 room;
    /// 0 left to 1 right.
    float justify = 0.5f;
    float letterSpacing = 0;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrink = false;
    bool richText = true;
    bool capitals = false;

    bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    /// Its size is the one after shrinking.
    TextStyle style;
    /// On the baseline, from the block's top left corner; y is up.
    Vec2 origin;
    float advance;
};

/// Text broken into lines. Capitals stand in the middle of their line, so that they look centred in a button.
struct TextBlock {
    static TextBlock Shape(std::string_view text, const TextSettings& settings);

    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    /// What shrinking multiplied every size by.
    float scale = 1;
};
