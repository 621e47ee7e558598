/*
 * Replaces listed words in a text with asterisks, one for each character. Censor decodes the text
 * to whole characters, and Mask runs one WordMatcher per word over it, changing the text in place.
 * Each word therefore sees the asterisks left by those before it, which count as filler between
 * letters.
 */
#include "online/names/SwearWordCensorer.h"

#include "core/profile/PlayerProfile.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

#include <set>

namespace {

/// How often a letter may be repeated, and how many other characters may follow it.
constexpr std::size_t LongestRun = 10;

/// In lower case, and in the order in which they are applied.
struct CensoredWords : Asset {
    std::vector<std::string> english;
    std::vector<std::string> turkish;
    RECORD(CensoredWords, english, turkish)
};

bool IsAsciiLetter(char32_t character)
{
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool IsLetterInAnyCase(char32_t character, char32_t letter)
{
    constexpr std::u32string_view Small = U"üöşçğıi";
    constexpr std::u32string_view Capital = U"ÜÖŞÇĞIİ";
    const std::size_t special = Small.find(letter);
    return character == letter || (IsAsciiLetter(letter) && character == letter - U'a' + U'A') ||
           (special != std::u32string_view::npos && character == Capital[special]);
}

/// Matches as the greedy expression `w{1,10}[^A-Za-z]{0,10}o{1,10}[^A-Za-z]{0,10}...` would.
class WordMatcher {
public:
    WordMatcher(std::u32string_view text, std::u32string_view word) : text(text), word(word) {}

    /// Where a match that has the word's letter `index` at `position` ends.
    std::optional<std::size_t> Match(std::size_t position, std::size_t index = 0)
    {
        if (index == word.size())
            return position;
        const std::size_t letters = RunAt(position, [&](char32_t c) { return IsLetterInAnyCase(c, word[index]); });
        if (letters == 0 || deadEnds.contains({position, index}))
            return std::nullopt;
        // Tries the longest run first and gives letters back when the rest fails. For "pee" in
        // "pee", the first e takes both, finds none left for the second and retreats by one.
        for (std::size_t gapStart = position + letters; gapStart > position; --gapStart) {
            const std::size_t gap = RunAt(gapStart, [](char32_t c) { return !IsAsciiLetter(c); });
            // The gap may swallow a Turkish letter that the word needs next, so shorter gaps are
            // tried too. The last letter takes a gap as well: "ab" matches all of "a-b!". As
            // gapStart is at least 1, the countdown cannot wrap below zero.
            for (std::size_t next = gapStart + gap; next >= gapStart; --next)
                if (const auto end = Match(next, index + 1))
                    return end;
        }
        deadEnds.insert({position, index});
        return std::nullopt;
    }

private:
    template <class Test>
    std::size_t RunAt(std::size_t position, Test belongs) const
    {
        std::size_t length = 0;
        while (length < LongestRun && position + length < text.size() && belongs(text[position + length]))
            ++length;
        return length;
    }

    std::u32string_view text;
    std::u32string_view word;
    /// Without these, a name made for the purpose would take exponential time.
    std::set<std::pair<std::size_t, std::size_t>> deadEnds;
};

void Mask(std::u32string& text, const std::vector<std::string>& words)
{
    for (const std::string& encoded : words) {
        const std::u32string word = Text::Decode(encoded);
        WordMatcher matcher(text, word);
        // An empty word would match without advancing and loop for ever. Masking under the
        // matcher's view is sound because the length stays the same and later matches read only
        // from the current position on.
        for (std::size_t position = 0; position < text.size() && !word.empty();) {
            if (const auto end = matcher.Match(position))
                while (position < *end)
                    text[position++] = U'*';
            else
                ++position;
        }
    }
}

} // namespace

std::string SwearWordCensorer::Censor(std::string_view text)
{
    std::u32string characters = Text::Decode(text);
    if (const auto words = Assets::Load<CensoredWords>("CensoredWords")) {
        Mask(characters, words->english);
        if (PlayerProfile::Language() == "Turkish")
            Mask(characters, words->turkish);
    }
    return Text::Encode(characters);
}
