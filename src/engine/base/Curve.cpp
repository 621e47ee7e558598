/*
 * Parses keyed curves and evaluates them at a given time. Between two keys it either draws a
 * straight line or a cubic whose tangents come from the neighbouring keys. Everything after the
 * end checks relies on key times that strictly ascend.
 */
#include "engine/base/Curve.h"

#include "engine/base/Text.h"

#include <cmath>

Curve::Curve(std::vector<Key> keys, bool linear) : keys(std::move(keys)), linear(linear) {}

std::optional<Curve> Curve::Parse(std::string_view text)
{
    constexpr std::string_view LinearWord = "linear";
    Curve curve;
    text = Text::Trim(text);
    curve.linear = text.starts_with(LinearWord);
    for (const std::string& key : Text::Split(text.substr(curve.linear ? LinearWord.size() : 0), ',')) {
        const auto words = Text::Words(key);
        if (words.size() != 2)
            return std::nullopt;
        const auto time = Text::ParseFloat(words[0]);
        const auto value = Text::ParseFloat(words[1]);
        // Equal times are refused as well, since the gap between keys is a divisor later.
        if (!time || !value || (!curve.keys.empty() && *time <= curve.keys.back().time))
            return std::nullopt;
        curve.keys.push_back({*time, *value});
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Written as a negation so that NaN also ends here rather than running the search below past
    // the last key.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;

    size_t next = 1;
    while (keys[next].time < time)
        ++next;
    const Key& from = keys[next - 1];
    const float span = keys[next].time - from.time;
    const float rise = keys[next].value - from.value;
    const float t = (time - from.time) / span;
    if (linear)
        return from.value + rise * t;
    // A cubic Hermite: the first part eases between the values, the second bends it to the slope
    // at each key and vanishes at both. If both slopes match the chord, it reduces to the straight
    // line.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

float Curve::Slope(size_t key) const
{
    const auto chord = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (key == 0)
        return chord(0);
    if (key + 1 == keys.size())
        return chord(key - 1);
    // The harmonic mean, and a flat tangent at a peak, keep the curve between its keys.
    const float before = chord(key - 1);
    const float after = chord(key);
    // Chords of 1 and 3 give 1.5, below their plain mean of 2. The test also keeps a zero sum out
    // of the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
