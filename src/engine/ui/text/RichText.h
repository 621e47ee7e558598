#pragma once

#include "engine/base/Color.h"

#include <vector>

struct TextStyle {
    float size = 0;
    /// Takes the place of the label's colour, but is still faded with it.
    std::optional<Color> color;
    bool bold = false;
    bool slanted = false;
    bool struck = false;
    bool underlined = false;

    bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter {
    char32_t character;
    TextStyle style;
};

namespace RichText {

/// Takes any bytes. Of the control characters only the line break is kept; a tab becomes a space.
std::vector<StyledCharacter> Parse(std::string_view text, const TextStyle& base, bool readTags, bool capitals);

} // namespace RichText
