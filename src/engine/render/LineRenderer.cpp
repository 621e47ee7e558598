/*
 * Draws a line of points as one ribbon whose width and colour run evenly from the first point to
 * the last.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderMath.h"

REFLECT(LineRenderer, FIELDS(positions, worldSpace, startWidth, endWidth, startColor, endColor, look, additive, flat))

void LineRenderer::SetPosition(int index, Vec3 position)
{
    // A gap before the new index is filled with the same position, so no piece of the ribbon
    // strays to the origin.
    if (index >= int(positions.size()))
        positions.resize(size_t(index) + 1, position);
    positions.at(size_t(index)) = position;
}

Vec3 LineRenderer::WorldPoint(size_t index) const
{
    return worldSpace ? positions[index] : GetObject()->TransformPoint(positions[index]);
}

Bounds LineRenderer::WorldBounds() const
{
    const Vec3 start = positions.empty() ? Position() : WorldPoint(0);
    Bounds bounds{start, start};
    for (size_t i = 1; i < positions.size(); ++i)
        bounds = Including(bounds, WorldPoint(i));
    return Padded(bounds, std::max(startWidth, endWidth));
}

void LineRenderer::Submit(DrawList& list) const
{
    // Kept between calls to reuse its memory.
    static std::vector<EffectBatch::RibbonPoint> ribbon;
    ribbon.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        // Relies on the two points that HasContent asks for: a single one would give 0 / 0. Five
        // points get 0, 0.25, 0.5, 0.75 and 1.
        const float t = float(i) / float(positions.size() - 1);
        ribbon.push_back({WorldPoint(i), Math::Lerp(startWidth, endWidth, t), Color::Mix(startColor, endColor, t)});
    }
    // The middle point stands for the whole ribbon's place among the effects.
    list.effects.Begin({look, additive}, ribbon[ribbon.size() / 2].position);
    list.effects.AddRibbon(ribbon, flat);
}
