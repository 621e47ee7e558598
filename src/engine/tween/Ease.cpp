/*
 * Maps progress to eased progress. Each family has only its In curve written out; Shape mirrors
 * and joins it for the other sides, and Eased finds family and side from the position of the enum
 * value.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SideCount = 3;

/// Four falling arcs, each a quarter as high as the one before.
float BounceOut(float t)
{
    // The widths of the arcs added up: 1 for the first, which is a half arc, then 1, 0.5 and 0.25.
    constexpr float span = 2.75f;
    const float x = t * span;
    const float centre = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return 1 - halfWidth * halfWidth + (x - centre) * (x - centre);
}

float EaseIn(Family family, float t)
{
    constexpr float overshoot = 1.70158f;
    constexpr float elasticPeriod = 0.3f;
    // Pins the ends, which some formulas miss: Expo alone would give about 0.001 at 0.
    if (t <= 0 || t >= 1)
        return Math::Clamp01(t);
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Math::Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / elasticPeriod);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Shape(Family family, Side side, float t)
{
    if (side == Side::In)
        return EaseIn(family, t);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - t);
    // For Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t, int flashLegs)
{
    if (ease == Ease::Linear)
        return t;
    if (ease < Ease::Flash) {
        // Relies on both enums listing families and sides in the same order: OutQuad has index 4,
        // so 4 / 3 gives Quad and 4 % 3 gives Out.
        const int index = int(ease) - int(Ease::InSine);
        return Shape(Family(index / SideCount), Side(index % SideCount), t);
    }
    const float leg = Math::PingPong(t * float(flashLegs), 1);
    return ease == Ease::Flash ? leg : Shape(Family::Quad, Side(int(ease) - int(Ease::InFlash)), leg);
}
