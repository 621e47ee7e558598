#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

/// "12,450".
std::string WithThousands(int value);

namespace MathExtentions {

/// Wraps into min <= value < max; an empty range gives `min`.
float LoopClamp(float value, float min, float max);
/// To 0..1.
float Clamp(float value);
/// The minimum when below it, else the maximum when above it: a range given the wrong way round gives the minimum
/// for everything below it and the maximum for the rest.
float Clamp(float value, float min, float max);
float Abs(float value);
/// The absolute value, clamped.
float AbsClamp(float value, float min = 0, float max = 1);
/// Stops at the ends of an int's range, which a damaged save may hold.
int SaturatingAdd(int value, long long amount);

} // namespace MathExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(unsigned mask, int layer)
{
    return mask >> (layer & 31) & 1;
}

} // namespace MaskExtentions

namespace EasingExtension {

float EaseOutBounce(float start, float end, float t);

} // namespace EasingExtension

namespace ExtensionMethods {

/// The nearest point, the earlier on a tie; zero when there is none.
Vec3 GetShortestPoint(const std::vector<Vec3>& points, Vec3 from);
/// The mean; zero when there are no points.
Vec3 CenterPositionOfTransforms(const std::vector<Vec3>& points);
/// Less than half a metre apart on every axis.
bool Aproximately(Vec3 a, Vec3 b);
/// Cuts an amount to a round one: to fives when it is written with two or three characters, else to hundreds.
int RoundKestrun(int number);

} // namespace ExtensionMethods

namespace CollectionExtensionMethos {

/// How many seconds a label takes to count up to the number.
float GetTextCounterTime(int number, int maxTime);
/// "-" for 0.
std::string GetPopupValue(float value, bool isTime = false);
/// Moves the decimal point behind the first digit: 2500 gives 2.5.
float ToHundered(float value);

} // namespace CollectionExtensionMethos
