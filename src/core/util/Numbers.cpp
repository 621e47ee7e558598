/*
 * Does small shared arithmetic and number-to-text work: clamping, easing, point sets, rounding and
 * labels. The functions keep no state, so their results depend on the arguments alone and they can
 * be called in any order. An empty range or an empty point list yields a plain value instead of an
 * error.
 */
#include "core/util/Numbers.h"

#include "engine/base/Text.h"

#include <climits>

#include <fmt/format.h>

float MathExtentions::LoopClamp(float value, float min, float max)
{
    if (max <= min)
        return min;
    const float wrapped = min + Math::Repeat(value - min, max - min);
    // Float rounding can lift the sum to exactly `max`, which is the same place as `min` on the
    // loop.
    return wrapped < max ? wrapped : min;
}

float MathExtentions::Clamp(float value)
{
    return Math::Clamp01(value);
}

float MathExtentions::Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}

float MathExtentions::Abs(float value)
{
    return std::abs(value);
}

float MathExtentions::AbsClamp(float value, float min, float max)
{
    return Math::Clamp(std::abs(value), min, max);
}

int MathExtentions::SaturatingAdd(int value, long long amount)
{
    // The sum is formed as a long long, so INT_MAX plus 1 still exists as a number when it is cut
    // back to INT_MAX.
    return int(std::clamp<long long>(value + amount, INT_MIN, INT_MAX));
}

float EasingExtension::EaseOutBounce(float start, float end, float t)
{
    const auto arc = [t](float middle, float bottom) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + bottom;
    };
    // Each arc is a parabola with its lowest point at middle / 2.75, and neighbouring arcs meet at
    // 1. At t = 1 the last one gives 0.015625 + 0.984375 = 1, so the curve lands on `end`.
    const float share = t < 1 / 2.75f      ? arc(0, 0)
                        : t < 2 / 2.75f    ? arc(1.5f, 0.75f)
                        : t < 2.5f / 2.75f ? arc(2.25f, 0.9375f)
                                           : arc(2.625f, 0.984375f);
    return Math::LerpUnclamped(start, end, share);
}

Vec3 ExtensionMethods::GetShortestPoint(const std::vector<Vec3>& points, Vec3 from)
{
    const auto distance = [from](Vec3 point) { return glm::distance(point, from); };
    return points.empty() ? Vec3{} : *std::ranges::min_element(points, {}, distance);
}

Vec3 ExtensionMethods::CenterPositionOfTransforms(const std::vector<Vec3>& points)
{
    Vec3 sum{};
    for (const Vec3& point : points)
        sum += point;
    return points.empty() ? sum : sum / float(points.size());
}

bool ExtensionMethods::Aproximately(Vec3 a, Vec3 b)
{
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3{0.5f}));
}

int ExtensionMethods::RoundKestrun(int number)
{
    const size_t length = std::to_string(number).size();
    // 47 becomes 45 and 1250 becomes 1200. A minus sign counts as a character and the cut goes
    // towards zero, so -12 becomes -10.
    return number - number % (length == 2 || length == 3 ? 5 : 100);
}

float CollectionExtensionMethos::GetTextCounterTime(int number, int maxTime)
{
    // Whole seconds for a small number, which is meant: under three it is shown at once.
    if (number > -100 && number < 100)
        return float(maxTime / 3);
    return number > -1000 && number < 1000 ? maxTime * 0.5f : float(maxTime);
}

std::string CollectionExtensionMethos::GetPopupValue(float value, bool)
{
    return value == 0 ? "-" : Text::FromFloat(value);
}

float CollectionExtensionMethos::ToHundered(float value)
{
    // Adding zero turns the "-0" of a small negative value into "0".
    const size_t length = fmt::formatted_size("{:.0f}", std::trunc(value) + 0.0f);
    return value / std::pow(10.0f, float(length - 1));
}

std::string WithThousands(int value)
{
    std::string text = std::to_string(value);
    // Working from the right keeps the remaining positions valid: 1234567 takes commas at 4, then
    // at 1. The bound of 1 for negatives keeps -123 from becoming -,123.
    for (int at = int(text.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        text.insert(size_t(at), ",");
    return text;
}
