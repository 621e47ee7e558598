/*
 * Cuts, searches, converts and re-encodes strings and keeps no state between calls. The four
 * number parsers go through one template, which trims the text and then wants all of the rest to
 * be the number. Words and the parsers build on Trim, whose result is a view into its argument and
 * must not outlive it.
 */
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Text {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails, or it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12x", the error covers overflow, and isfinite refuses the "inf" and
    // "nan" that from_chars accepts for floating types.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    // The bytes of a longer UTF-8 sequence lie outside both letter ranges, so other scripts pass
    // unchanged.
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = char(c - from + to);
    return result;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(Blanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return fmt::to_string(fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match, so what was put in is not matched again: "aaa" with
    // "aa" to "a" gives "aa". An empty `from` would match for ever, so it leaves the text as it
    // is.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string Lower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string FromFloat(float value)
{
    return fmt::to_string(value);
}

std::u32string Decode(std::string_view text)
{
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        const int tail = lead < 0xC0 || lead >= 0xF8 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = tail == 0 ? lead : lead & (0x3F >> tail);
        int read = 0;
        // A byte that does not continue the sequence is left for the next round: E2 82 41 gives
        // U+FFFD and then "A".
        for (; read < tail && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            point = point << 6 | (text[i++] & 0x3F);
        // Refused are a stray tail byte, a missing one, a point written longer than it needs (C0
        // 80 for 0), surrogates and what lies beyond Unicode.
        const bool sound = read == tail && (tail > 0 || lead < 0x80) && point >= Smallest[tail] && point <= 0x10FFFF &&
                           (point < 0xD800 || point > 0xDFFF);
        result += sound ? point : U'\uFFFD';
    }
    return result;
}

std::string Encode(std::u32string_view codePoints)
{
    static constexpr unsigned char Lead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t point : codePoints) {
        int tail = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // U+00E9 has one tail byte: C0 | 3 gives C3, then 80 | 29 gives A9.
        result += char(Lead[tail] | point >> 6 * tail);
        while (tail-- > 0)
            result += char(0x80 | (point >> 6 * tail & 0x3F));
    }
    return result;
}

} // namespace Text
