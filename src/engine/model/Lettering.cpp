/*
 * Turns text into pen strokes from a table of characters drawn on a grid 4 wide and 6 high. Lines
 * walks the text in upper case, adds the strokes of each character at the pen's place and moves
 * the pen on, dividing by the grid's height so that the result is one unit high.
 */
#include "engine/model/Lettering.h"

#include "engine/base/Text.h"

#include <map>

namespace {

constexpr float GlyphWidth = 4;
constexpr float GlyphHeight = 6;
// Leaves a gap of 1.5 between characters that are 4 wide.
constexpr float Advance = 5.5f;

/// Each word is a line, and each pair of digits in it a point: x from 0 to 4, then y from 0 to 6.
const std::map<char, std::string_view> Glyphs{
    {'A', "000516364540 0242"},
    {'B', "003041423344453606 0006 0333"},
    {'C', "461605011040"},
    {'D', "00304145360600"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "4616050110404323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 0313 461340"},
    {'L', "060040"},
    {'M', "0006 4046 062346"},
    {'N', "0006 4046 0640"},
    {'O', "103041453616050110"},
    {'P', "00063645433202"},
    {'Q', "103041453616050110 2240"},
    {'R', "00063645443303 2340"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0620 2046"},
    {'W', "0600 4640 002340"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "0646 4600 0040"},
    {'0', "103041453616050110"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "063645443342413000 1333"},
    {'4', "060242 3630"},
    {'5', "4606033342413000"},
    {'6', "36160501103041423303"},
    {'7', "06464510"},
    {'8', "133342413010010213 1304051636454433"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'.', "2021"},
    {'!', "2623 2021"},
    {'/', "0046"},
    {'\'', "2625"},
    {'>', "164310"},
    {' ', ""},
};

} // namespace

std::optional<std::vector<std::vector<Vec2>>> Lettering::Lines(std::string_view text)
{
    std::vector<std::vector<Vec2>> lines;
    // The lower left corner of the centred text: two characters are 5.5 + 4 = 9.5 wide, so the pen
    // starts at (-4.75, -3). The size becomes a float before 1 is taken off, as an unsigned 0
    // would wrap.
    Vec2 pen = -Vec2(Advance * (float(text.size()) - 1) + GlyphWidth, GlyphHeight) / 2.0f;
    for (const char character : Text::Upper(text)) {
        const auto glyph = Glyphs.find(character);
        // One unknown character refuses the whole text. A space is in the table, without strokes,
        // and only moves the pen; an empty text gives an empty list.
        if (glyph == Glyphs.end())
            return std::nullopt;
        for (const std::string& word : Text::Words(glyph->second)) {
            auto& line = lines.emplace_back();
            // Reads two digits at a time, so each word in the table must have an even length. For
            // a lone L, "06" is the point (0, 6), which lands at (-2, 3) / 6.
            for (size_t i = 0; i < word.size(); i += 2)
                line.push_back((pen + Vec2(word[i] - '0', word[i + 1] - '0')) / GlyphHeight);
        }
        pen.x += Advance;
    }
    return lines;
}
