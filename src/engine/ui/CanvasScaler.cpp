/*
 * Turns a screen size and a reference resolution into pixels per canvas unit; both setters refit
 * the canvas on the same object at once.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

REFLECT(CanvasScaler, FIELDS(referenceResolution, match))

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, std::optional<float> match)
{
    // A reference side below 1 counts as 1, so that nothing is divided by zero.
    const Vec2 ratio = screen / glm::max(reference, Vec2{1});
    if (!match)
        return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 2 and 0.5 at a match of 0.5 cancel out to 1.
    return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void CanvasScaler::SetReferenceResolution(Vec2 value)
{
    referenceResolution = value;
    Refit();
}

void CanvasScaler::SetMatch(std::optional<float> value)
{
    match = value;
    Refit();
}

void CanvasScaler::Refit()
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->Fit();
}
