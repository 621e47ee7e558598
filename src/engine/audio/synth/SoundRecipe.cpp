/*
 * Evaluates sweeps and converts decibels to amplitude factors.
 */
#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>

float Sweep::At(float progress) const
{
    if (points.size() == 1 || progress >= 1)
        return points.back();
    const float place = progress * float(points.size() - 1);
    // Stops at the last pair, so `index + 1` stays valid. Points 100 and 400 give 200 halfway.
    const size_t index = std::min(size_t(place), points.size() - 2);
    return points[index] * std::pow(points[index + 1] / points[index], place - float(index));
}

float DecibelsToGain(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}
