/*
 * Turns marked-up text into a flat run of characters, each with its finished style, so that layout
 * has no tags to deal with. Parse decodes the text and walks it once; at a '<' it hands what
 * stands before the next '>' to Tags, which tracks what is open and reports whether it understood.
 * A tag that is understood vanishes from the output, any other stays as plain text. Each character
 * kept takes a snapshot of the style at that point.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace RichText {
namespace {

/// The web's red, green and yellow read badly on the kit's dark panels, so in a text those names mean the kit's own.
std::optional<Color> TextColor(std::string_view value)
{
    return Color::FromHtml(value == "green"    ? "#3DDC84"
                           : value == "red"    ? "#FF4D5E"
                           : value == "yellow" ? "#FFD23F"
                                               : value);
}

// Counts the closing '>' too, so the inside of a tag has at most 31 characters. A stray '<' thus
// costs a short search, not one through the rest of the text.
constexpr size_t LongestTag = 32;
constexpr float LargestSize = 1000;

/// Latin, Greek and Cyrillic.
char32_t Capital(char32_t c)
{
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // Must come before the ranges below: ı is U+0131, and clearing its last bit would give İ
    // instead of I.
    if (c == U'ı')
        return 'I';
    // ÷ and ς lie inside the ranges but have no capital 0x20 below them: ÷ would turn into × and ς
    // into an unassigned code.
    if (within('a', 'z') || (within(U'à', U'þ') && c != U'÷') || (within(U'α', U'ω') && c != U'ς') ||
        within(U'а', U'я'))
        return c - 0x20;
    if (within(U'ѐ', U'џ'))
        return c - 0x50;
    // Here the capital has the even code: ā U+0101 becomes Ā U+0100, and a capital stays as it is.
    if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ'))
        return c & ~1u;
    // Here the capital has the odd code: ĺ U+013A loses 1 and becomes U+0139, while U+0139 itself
    // loses 0.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž'))
        return c - (c + 1) % 2;
    return c;
}

/// The open tags. Each kind nests by itself, so they may close in any order.
class Tags {
public:
    explicit Tags(const TextStyle& base) : base(base) {}

    /// False when it is no tag of ours.
    bool Read(std::string_view tag)
    {
        const bool closes = tag.starts_with('/');
        const size_t equals = tag.find('=');
        const std::string name = Text::Lower(tag.substr(0, equals).substr(closes));
        // Only an opening tag may carry a value, so "/color=red" is refused and shows as text.
        if (equals != tag.npos)
            return !closes && Open(name, Text::Replace(tag.substr(equals + 1), "\"", ""));
        if (closes && name == "color")
            return Close(colors);
        if (closes && name == "size")
            return Close(sizes);
        int* depth = name == "b" ? &bold : name == "i" ? &slanted : name == "s" ? &struck : nullptr;
        if (name == "u")
            depth = &underlined;
        // Stops at 0, so a stray closing tag is swallowed and cannot cancel an opening one that
        // comes after it.
        if (depth)
            *depth = std::max(0, *depth + (closes ? -1 : 1));
        return depth != nullptr;
    }

    TextStyle Style() const
    {
        // The innermost open colour and size win. The flags are only added to the base, so no tag
        // can switch off a bold that the label itself has.
        return {.size = sizes.empty() ? base.size : sizes.back(),
                .color = colors.empty() ? base.color : colors.back(),
                .bold = base.bold || bold > 0,
                .slanted = base.slanted || slanted > 0,
                .struck = base.struck || struck > 0,
                .underlined = base.underlined || underlined > 0};
    }

private:
    bool Open(std::string_view name, std::string_view value)
    {
        if (const auto color = name == "color" ? TextColor(value) : std::nullopt) {
            colors.push_back(*color);
            return true;
        }
        const auto size = name == "size" ? ParseSize(value) : std::nullopt;
        if (size)
            sizes.push_back(Math::Clamp(*size, 1, LargestSize));
        return size.has_value();
    }

    template <class Stack>
    static bool Close(Stack& stack)
    {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    std::optional<float> ParseSize(std::string_view text) const
    {
        const bool isShare = text.ends_with('%');
        const bool isStep = text.starts_with('+') || text.starts_with('-');
        text.remove_suffix(isShare);
        const auto number = Text::ParseFloat(text.substr(text.starts_with('+')));
        if (!number)
            return std::nullopt;
        // Shares and steps count from the base size, not from an enclosing size tag. With a base
        // of 40, "150%" gives 60, "+10" gives 50 and "-10" gives 30; the minus stays in the
        // number, so one addition serves both steps.
        return isShare ? base.size * *number / 100 : isStep ? base.size + *number : *number;
    }

    TextStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int slanted = 0;
    int struck = 0;
    int underlined = 0;
};

} // namespace

std::vector<StyledCharacter> Parse(std::string_view text, const TextStyle& base, bool readTags, bool capitals)
{
    const std::u32string characters = Text::Decode(text);
    std::vector<StyledCharacter> styled;
    styled.reserve(characters.size());
    Tags tags(base);
    for (size_t at = 0; at < characters.size(); ++at) {
        char32_t character = characters[at] == '\t' ? ' ' : characters[at];
        const auto rest = std::u32string_view(characters).substr(at + 1, LongestTag);
        if (const size_t end = readTags && character == '<' ? rest.find('>') : rest.npos; end != rest.npos) {
            const std::string tag = Text::Encode(rest.substr(0, end));
            if (tag == "br") {
                character = '\n';
                // Lands on the '>', and the loop's own step passes it: with '<' at 0 this gives 3,
                // and reading goes on at 4. There is no `continue` here, since the line break
                // still has to be stored.
                at += end + 1;
            } else if (tags.Read(tag)) {
                at += end + 1;
                continue;
            }
        }
        if (character >= ' ' || character == '\n')
            styled.push_back({capitals ? Capital(character) : character, tags.Style()});
    }
    return styled;
}

} // namespace RichText
